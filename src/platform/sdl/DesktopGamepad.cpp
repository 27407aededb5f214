#include "platform/sdl/DesktopGamepad.h"

#include <SDL.h>

#include <cmath>

#include "platform/device/Input.h"
#include "platform/device/InputAxes.h"
#include "platform/device/KeyCode.h"
#include "platform/sdl/MenuFocus.h"

namespace sp {
namespace {

// A stick's reading from -1 to 1 with the dead zone taken out, so that it still reaches 1.
float Stick(short value) {
  const float v = std::max(-1.0f, static_cast<float>(value) / 32767.0f);
  const float lean = std::abs(v);
  if (lean < DesktopGamepad::kDeadZone) return 0;
  return std::copysign((lean - DesktopGamepad::kDeadZone) / (1 - DesktopGamepad::kDeadZone), v);
}

}  // namespace

DesktopGamepad::~DesktopGamepad() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

bool DesktopGamepad::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
        ReleaseAll();
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      Axis(e.caxis.axis, e.caxis.value);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Button(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    default:
      return false;
  }
}

void DesktopGamepad::Axis(int axis, short value) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return input_.SetAxis(InputAxes::kMoveStickX, Stick(value));
    case SDL_CONTROLLER_AXIS_LEFTY:  // SDL's sticks read down as positive
      return input_.SetAxis(InputAxes::kMoveStickY, -Stick(value));
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return input_.SetAxis(InputAxes::kLookStickX, Stick(value));
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return input_.SetAxis(InputAxes::kLookStickY, -Stick(value));
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return input_.SetAxis(InputAxes::kFireTrigger, std::max(0.0f, value / 32767.0f));
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return input_.SetAxis(InputAxes::kZoomTrigger, std::max(0.0f, value / 32767.0f));
    default:
      return;
  }
}

bool DesktopGamepad::MenuButton(int button, bool down) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      if (down) focus_.Move(0, -1);
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      if (down) focus_.Move(0, 1);
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      if (down) focus_.Move(-1, 0);
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      if (down) focus_.Move(1, 0);
      return true;
    case SDL_CONTROLLER_BUTTON_A:
      // Down on the focused button, it is pressed; the release that follows is its own.
      if (down) pressedFocus_ = focus_.Press();
      if (!down && pressedFocus_) {
        pressedFocus_ = false;
        return true;
      }
      return pressedFocus_;
    default:
      return false;
  }
}

void DesktopGamepad::Button(int button, bool down) {
  if (MenuButton(button, down)) return;
  int code = -1;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      code = KeyCode::JoystickButton0;
      break;
    case SDL_CONTROLLER_BUTTON_B:
      code = KeyCode::JoystickButton1;
      break;
    case SDL_CONTROLLER_BUTTON_X:
      code = KeyCode::JoystickButton2;
      break;
    case SDL_CONTROLLER_BUTTON_Y:
      code = KeyCode::JoystickButton3;
      break;
    case SDL_CONTROLLER_BUTTON_START:
      code = KeyCode::Escape;
      break;
    default:
      return;
  }
  if (down == held_[code]) return;
  held_[code] = down;
  if (down)
    input_.KeyDown(code);
  else
    input_.KeyUp(code);
}

void DesktopGamepad::ReleaseAll() {
  for (auto& [code, held] : held_)
    if (held) input_.KeyUp(code), held = false;
  for (const char* axis :
       {InputAxes::kMoveStickX, InputAxes::kMoveStickY, InputAxes::kLookStickX,
        InputAxes::kLookStickY, InputAxes::kFireTrigger, InputAxes::kZoomTrigger})
    input_.SetAxis(axis, 0);
}

}  // namespace sp
