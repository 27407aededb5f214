#pragma once
// Turns the window's mouse, touch and keyboard events into the runtime's input. The left mouse
// button is a finger (id 0) and each real touch a finger of its own; positions are the game's
// screen pixels (origin bottom left). A press and release over the same shown button clicks it,
// as a tap would; moving while pressed drags the object that was under the pointer at the press.
// Keys are read by where they sit on the keyboard (their scancode), not by what their caps say, so
// W, A, S, D lie under the fingers on any layout; they map to the runtime's key codes of the keys
// at those places on a US keyboard (letters lower-case, digits, arrows 273 to 276, either Shift
// 304). The mouse wheel turns the virtual axis "Mouse ScrollWheel": the notches turned since the
// last frame, up positive.
//
// Mouse look: while the game asks for it (Input::PointerLookWanted), a left click on the 3D view
// (where no UI lies) captures the pointer. Captured, the pointer is hidden and its motion feeds
// the axes "Pointer Look X/Y" (reference pixels since the last frame), its left and right buttons
// are the keys Mouse0 and Mouse1, and no finger touches. Escape, the window losing focus, or
// the game no longer asking releases it. Gamepads go to the DesktopGamepad.
#include <map>

#include "platform/core/Handle.h"
#include "platform/sdl/DesktopGamepad.h"
#include "platform/sdl/MenuFocus.h"

union SDL_Event;

namespace sp {

class Button;
class Runtime;
class SceneObject;
class UiDrawList;
class Viewport;

class DesktopInput {
 public:
  DesktopInput(Runtime& runtime, const Viewport& viewport, UiDrawList& drawList);

  // Handles a pointer, key or gamepad event; other events are left alone.
  void HandleEvent(const SDL_Event& event);
  // Lifts every finger, releases every held key and button and the captured pointer (the window
  // lost focus, or an ad took over).
  void ReleaseAll();
  // Before each frame of the runtime: hands over the wheel's turn and the captured pointer's
  // motion since the last frame, and releases the pointer when the game no longer looks with it.
  void BeforeFrame();
  bool Captured() const { return captured_; }
  // Gives the pointer back: shown again, its buttons released.
  void ReleasePointer();
  const DesktopGamepad& Gamepad() const { return gamepad_; }
  // Whether a finger that went down on this button's object is still down, or the gamepad's
  // menu focus is on it (it shows pressed).
  bool Holds(const SceneObject& button) const;

  static constexpr const char* kWheelAxis = "Mouse ScrollWheel";

  // The runtime's key code of the key at an SDL scancode, or -1 for keys the runtime has no code
  // for.
  static int KeyCodeOf(int scancode);

 private:
  struct Press {
    Handle<SceneObject> target;  // under the pointer when it went down
    Handle<Button> button;       // the button that target belongs to
  };
  void PointerDown(int finger, float windowX, float windowY);
  void PointerMove(int finger, float windowX, float windowY);
  void PointerUp(int finger, float windowX, float windowY);
  int FingerOf(long long touchFinger);
  // A key (or a captured pointer's button) goes down or up, once.
  void Key(int code, bool down);
  void MouseButton(const SDL_Event& event);

  Runtime& runtime_;
  const Viewport& viewport_;
  UiDrawList& drawList_;
  std::map<int, Press> presses_;
  std::map<long long, int> touchFingers_;  // SDL finger ids to ours
  std::map<int, bool> keysHeld_;
  int nextFinger_ = 1;
  int wheel_ = 0;
  bool wheeled_ = false;  // the axis holds a turn that must go back to 0
  bool captured_ = false;
  float lookX_ = 0, lookY_ = 0;  // the captured pointer's motion since the last frame
  bool looked_ = false;          // the look axes hold a motion that must go back to 0
  MenuFocus focus_;
  DesktopGamepad gamepad_;
};

}  // namespace sp
