#pragma once
// Gamepads through SDL's game controller API, as the runtime's input: a pad plugged in at any
// time (mid-mission too) is opened, one unplugged is closed and lets go of what it held. The
// sticks feed the axes "Move Stick X/Y" and "Look Stick X/Y" (up positive, a small dead zone
// around the middle reads 0), the triggers "Fire Trigger" (right) and "Zoom Trigger" (left) from
// 0 to 1, and the face buttons are the keys JoystickButton0 (bottom) to JoystickButton3 (top);
// Start is Escape (the pause). The d-pad moves the menu focus, and the bottom button presses the
// focused button when there is one (MenuFocus).
#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace sp {

class Input;
class MenuFocus;

class DesktopGamepad {
 public:
  DesktopGamepad(Input& input, MenuFocus& focus) : input_(input), focus_(focus) {}
  ~DesktopGamepad();
  DesktopGamepad(const DesktopGamepad&) = delete;
  DesktopGamepad& operator=(const DesktopGamepad&) = delete;

  // Handles a controller event; returns false for any other event.
  bool HandleEvent(const SDL_Event& event);
  // Lets go of every button and stick (the window lost focus).
  void ReleaseAll();
  int Connected() const { return static_cast<int>(pads_.size()); }

  // How far a stick must lean before it counts, as a share of its full travel.
  static constexpr float kDeadZone = 0.2f;

 private:
  void Axis(int axis, short value);
  void Button(int button, bool down);
  // The d-pad and the bottom button over the menu focus; true when they were for it.
  bool MenuButton(int button, bool down);

  Input& input_;
  MenuFocus& focus_;
  bool pressedFocus_ = false;                 // the bottom button went down on the focused button
  std::map<int, _SDL_GameController*> pads_;  // by joystick instance id
  std::map<int, bool> held_;                  // key codes of the buttons held
};

}  // namespace sp
