#pragma once
// Turns the window's mouse, touch and keyboard events into the runtime's input. The left mouse
// button is a finger (id 0) and each real touch a finger of its own; positions are the game's
// screen pixels (origin bottom left). A press and release over the same shown button clicks it,
// as a tap would; moving while pressed drags the object that was under the pointer at the press.
// Keys map to the runtime's key codes (letters lower-case, digits, arrows 273 to 276, either
// Shift 304). The mouse wheel turns the virtual axis "Mouse ScrollWheel": the notches turned
// since the last frame, up positive.
#include <map>

#include "platform/core/Handle.h"

union SDL_Event;

namespace sp {

class Button;
class Runtime;
class SceneObject;
class UiDrawList;
class Viewport;

class DesktopInput {
 public:
  DesktopInput(Runtime& runtime, const Viewport& viewport, UiDrawList& drawList)
      : runtime_(runtime), viewport_(viewport), drawList_(drawList) {}

  // Handles a pointer or key event; other events are left alone.
  void HandleEvent(const SDL_Event& event);
  // Lifts every finger and releases every held key (the window lost focus, or an ad took over).
  void ReleaseAll();
  // Before each frame of the runtime: hands over the wheel's turn since the last frame.
  void BeforeFrame();
  // Whether a finger that went down on this button's object is still down (it shows pressed).
  bool Holds(const SceneObject& button) const;

  static constexpr const char* kWheelAxis = "Mouse ScrollWheel";

  // The runtime's key code of an SDL key, or -1 for keys the runtime has no code for.
  static int KeyCodeOf(int sdlKey);

 private:
  struct Press {
    Handle<SceneObject> target;  // under the pointer when it went down
    Handle<Button> button;       // the button that target belongs to
  };
  void PointerDown(int finger, float windowX, float windowY);
  void PointerMove(int finger, float windowX, float windowY);
  void PointerUp(int finger, float windowX, float windowY);
  int FingerOf(long long touchFinger);

  Runtime& runtime_;
  const Viewport& viewport_;
  UiDrawList& drawList_;
  std::map<int, Press> presses_;
  std::map<long long, int> touchFingers_;  // SDL finger ids to ours
  std::map<int, bool> keysHeld_;
  int nextFinger_ = 1;
  int wheel_ = 0;
  bool wheeled_ = false;  // the axis holds a turn that must go back to 0
};

}  // namespace sp
