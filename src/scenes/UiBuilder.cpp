/*
 * Builds UI objects in layers: Object creates the scene object and sets its rectangle and
 * visibility, Panel and Picture add an Image to it, and Press, Icon and Overlay start from one of
 * those two. The methods that create something return a reference to it, so a scene can go on
 * configuring the result. The builder itself holds just the runtime reference and the button
 * colour, so the runtime must outlive it.
 */
#include "scenes/UiBuilder.h"

#include <utility>

#include "behaviours/StateMark.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace sp {

UiBuilder::UiBuilder(Runtime& runtime, std::string buttonColor)
    : runtime_(runtime), buttonColor_(std::move(buttonColor)) {}

SceneObject& UiBuilder::ScreenCanvas() {
  SceneObject& canvas = runtime_.CreateObject("Canvas");
  canvas.rect = UiRect{0, 0, UiRect::kReferenceWidth, UiRect::kReferenceHeight};
  canvas.AddComponent<Canvas>();
  return canvas;
}

SceneObject& UiBuilder::Object(const std::string& name, SceneObject& parent, UiRect rect,
                               bool shown) {
  SceneObject& object = runtime_.CreateObject(name, &parent);
  object.rect = rect;
  // Visibility is set before the callers add their components, so with `shown` false an Image or
  // Button joins an object that is already hidden.
  object.SetActive(shown);
  return object;
}

SceneObject& UiBuilder::Panel(const std::string& name, SceneObject& parent, UiRect rect,
                              const std::string& color, bool shown) {
  SceneObject& panel = Object(name, parent, rect, shown);
  panel.AddComponent<Image>().color = color;
  return panel;
}

SceneObject& UiBuilder::Picture(const std::string& name, SceneObject& parent, UiRect rect,
                                const std::string& sprite, bool shown, const std::string& tint) {
  SceneObject& picture = Object(name, parent, rect, shown);
  Image& image = picture.AddComponent<Image>();
  image.sprite.name = sprite;
  image.color = tint;
  return picture;
}

Text& UiBuilder::Label(const std::string& name, SceneObject& parent, UiRect rect,
                       const std::string& text, int fontSize, const std::string& color) {
  Text& label = Object(name, parent, rect).AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

Button& UiBuilder::Press(const std::string& name, SceneObject& parent, UiRect rect,
                         const std::string& label, bool shown) {
  SceneObject& object = Panel(name, parent, rect, buttonColor_, shown);
  Button& button = object.AddComponent<Button>();
  button.label = label;
  return button;
}

Button& UiBuilder::Icon(const std::string& name, SceneObject& parent, UiRect rect,
                        const std::string& sprite, const std::string& label) {
  SceneObject& object = Picture(name, parent, rect, sprite);
  Button& button = object.AddComponent<Button>();
  button.label = label;
  return button;
}

SceneObject& UiBuilder::Overlay(const std::string& name, SceneObject& parent, UiRect rect,
                                const std::string& sprite, const std::string& tint, bool shown) {
  // Picture takes `shown` before `tint`, the reverse of this method. A string literal passed in
  // the place of `shown` would still compile, as a pointer converts to bool.
  SceneObject& overlay = Picture(name, parent, rect, sprite, shown, tint);
  overlay.GetComponent<Image>()->raycastTarget = false;
  return overlay;
}

// The button must already be a child of `panel` and have a rectangle, since both are dereferenced
// unchecked. The mark becomes its later sibling with the same rectangle, so it draws over the
// button and lets touches through; for a button "Sound" it is named "SoundMark".
void UiBuilder::MarkButton(SceneObject& panel, const std::string& button,
                           const Handle<SceneObject>& watched, bool whileHidden) {
  auto& mark = panel.AddComponent<StateMark>();
  mark.watched = watched;
  mark.inverted = whileHidden;
  mark.mark = Overlay(button + "Mark", panel, *panel.Child(button)->rect, "active mark");
}

}  // namespace sp
