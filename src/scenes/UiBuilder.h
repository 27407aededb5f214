#pragma once
// The scene builders' UI kit: makes the plain UI objects every screen is made of (the screen-wide
// canvas, panels, pictures, labels and buttons) under one runtime. Every UI object carries its
// rectangle on the 1280 x 720 reference screen; later children draw over earlier ones.
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace sp {

class UiBuilder {
 public:
  // A scene may fill its buttons with its own colour.
  explicit UiBuilder(Runtime& runtime, std::string buttonColor = "gray");

  Runtime& GetRuntime() const { return runtime_; }

  // The root "Canvas" over the whole reference screen.
  SceneObject& ScreenCanvas();
  // A UI object with its rectangle and no look of its own.
  SceneObject& Object(const std::string& name, SceneObject& parent, UiRect rect, bool shown = true);
  // A filled rectangle.
  SceneObject& Panel(const std::string& name, SceneObject& parent, UiRect rect,
                     const std::string& color, bool shown = true);
  // A picture standing in for a model or an icon: drawn as a shape with its sprite's name where no
  // art exists, tinted by a colour.
  SceneObject& Picture(const std::string& name, SceneObject& parent, UiRect rect,
                       const std::string& sprite, bool shown = true,
                       const std::string& tint = "white");
  Text& Label(const std::string& name, SceneObject& parent, UiRect rect, const std::string& text,
              int fontSize = 28, const std::string& color = "white");
  // A button filled with the scene's button colour, its label drawn on it.
  Button& Press(const std::string& name, SceneObject& parent, UiRect rect, const std::string& label,
                bool shown = true);
  // A button that is a picture (a round on-screen control), its label a caption under it.
  Button& Icon(const std::string& name, SceneObject& parent, UiRect rect, const std::string& sprite,
               const std::string& label);
  // A picture only to be seen: touches pass through it (a crosshair, a flash over the screen).
  SceneObject& Overlay(const std::string& name, SceneObject& parent, UiRect rect,
                       const std::string& sprite, const std::string& tint = "white",
                       bool shown = true);
  // Marks a button of `panel` as the choice in effect (a green frame with a tick) while the
  // watched object is shown, or with `whileHidden` while it is not: the page a tab shows, the
  // sound setting.
  void MarkButton(SceneObject& panel, const std::string& button, const Handle<SceneObject>& watched,
                  bool whileHidden = false);

 private:
  Runtime& runtime_;
  std::string buttonColor_;
};

}  // namespace sp
