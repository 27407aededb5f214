#include "platform/sdl/DesktopInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/device/InputAxes.h"
#include "platform/device/KeyCode.h"
#include "platform/gl/Viewport.h"
#include "platform/paint/UiDrawList.h"
#include "platform/ui/Button.h"

namespace sp {

DesktopInput::DesktopInput(Runtime& runtime, const Viewport& viewport, UiDrawList& drawList)
    : runtime_(runtime),
      viewport_(viewport),
      drawList_(drawList),
      focus_(runtime, drawList),
      gamepad_(runtime.GetInput(), focus_) {}

int DesktopInput::KeyCodeOf(int scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return 'a' + scancode - SDL_SCANCODE_A;
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return '1' + scancode - SDL_SCANCODE_1;
  switch (scancode) {
    case SDL_SCANCODE_0:
      return KeyCode::Alpha0;
    case SDL_SCANCODE_UP:
      return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
      return KeyCode::DownArrow;
    case SDL_SCANCODE_RIGHT:
      return KeyCode::RightArrow;
    case SDL_SCANCODE_LEFT:
      return KeyCode::LeftArrow;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return KeyCode::LeftShift;
    case SDL_SCANCODE_ESCAPE:
      return KeyCode::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return KeyCode::Return;
    case SDL_SCANCODE_SPACE:
      return KeyCode::Space;
    case SDL_SCANCODE_BACKSPACE:
      return '\b';
    case SDL_SCANCODE_TAB:
      return '\t';
    default:
      return -1;
  }
}

void DesktopInput::HandleEvent(const SDL_Event& e) {
  if (gamepad_.HandleEvent(e)) return;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID) MouseButton(e);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      if (captured_ && viewport_.Scale() > 0) {
        lookX_ += static_cast<float>(e.motion.xrel) / viewport_.Scale();
        lookY_ -= static_cast<float>(e.motion.yrel) / viewport_.Scale();  // up is positive
      } else if (!captured_) {
        PointerMove(0, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      float x = e.tfinger.x * static_cast<float>(viewport_.WindowWidth());
      float y = e.tfinger.y * static_cast<float>(viewport_.WindowHeight());
      int finger = FingerOf(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) PointerDown(finger, x, y);
      if (e.type == SDL_FINGERMOTION) PointerMove(finger, x, y);
      if (e.type == SDL_FINGERUP) {
        PointerUp(finger, x, y);
        touchFingers_.erase(e.tfinger.fingerId);
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID)
        wheel_ += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;
      const int code = KeyCodeOf(e.key.keysym.scancode);
      if (code < 0) break;
      if (code == KeyCode::Escape && e.type == SDL_KEYDOWN) ReleasePointer();
      Key(code, e.type == SDL_KEYDOWN);
      break;
    }
    default:
      break;
  }
}

void DesktopInput::Key(int code, bool down) {
  if (down == keysHeld_[code]) return;
  keysHeld_[code] = down;
  if (down)
    runtime_.GetInput().KeyDown(code);
  else
    runtime_.GetInput().KeyUp(code);
}

void DesktopInput::MouseButton(const SDL_Event& e) {
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  const float x = static_cast<float>(e.button.x), y = static_cast<float>(e.button.y);
  if (captured_) {
    if (e.button.button == SDL_BUTTON_LEFT) Key(KeyCode::Mouse0, down);
    if (e.button.button == SDL_BUTTON_RIGHT) Key(KeyCode::Mouse1, down);
    return;
  }
  if (e.button.button != SDL_BUTTON_LEFT) return;
  if (!down) return PointerUp(0, x, y);
  // A click on the 3D view, where no UI lies, captures the pointer when the game looks with it.
  if (runtime_.GetInput().PointerLookWanted() && viewport_.Inside(x, y) &&
      !drawList_.HitTest(viewport_.ReferenceX(x), viewport_.ReferenceY(y))) {
    captured_ = true;
    SDL_SetRelativeMouseMode(SDL_TRUE);
    return;
  }
  PointerDown(0, x, y);
}

void DesktopInput::ReleasePointer() {
  if (!captured_) return;
  captured_ = false;
  SDL_SetRelativeMouseMode(SDL_FALSE);
  Key(KeyCode::Mouse0, false);
  Key(KeyCode::Mouse1, false);
  lookX_ = lookY_ = 0;
}

void DesktopInput::BeforeFrame() {
  Input& input = runtime_.GetInput();
  if (captured_ && !input.PointerLookWanted()) ReleasePointer();
  if (lookX_ != 0 || lookY_ != 0 || looked_) {
    input.SetAxis(InputAxes::kPointerLookX, lookX_);
    input.SetAxis(InputAxes::kPointerLookY, lookY_);
    looked_ = lookX_ != 0 || lookY_ != 0;
    lookX_ = lookY_ = 0;
  }
  if (wheel_ == 0 && !wheeled_) return;
  input.SetAxis(kWheelAxis, static_cast<float>(wheel_));
  wheeled_ = wheel_ != 0;
  wheel_ = 0;
}

int DesktopInput::FingerOf(long long touchFinger) {
  auto it = touchFingers_.find(touchFinger);
  if (it != touchFingers_.end()) return it->second;
  return touchFingers_[touchFinger] = nextFinger_++;
}

void DesktopInput::PointerDown(int finger, float wx, float wy) {
  if (!viewport_.Inside(wx, wy) || presses_.count(finger)) return;
  focus_.Clear();  // a finger or the mouse takes over from the gamepad
  Input& input = runtime_.GetInput();
  const float sx = viewport_.ScreenX(wx), sy = viewport_.ScreenY(wy);
  input.SetPointer(sx, sy);
  input.FingerDown(finger, sx, sy);
  SceneObject* hit = drawList_.HitTest(viewport_.ReferenceX(wx), viewport_.ReferenceY(wy));
  presses_[finger] = {hit, UiDrawList::ButtonOf(hit)};
}

bool DesktopInput::Holds(const SceneObject& object) const {
  if (focus_.On(object)) return true;
  for (const auto& [finger, press] : presses_) {
    const Button* button = press.button.Get();
    if (button && &button->Object() == &object) return true;
  }
  return false;
}

void DesktopInput::PointerMove(int finger, float wx, float wy) {
  Input& input = runtime_.GetInput();
  // Outside the game's screen the pointer stays at its edge.
  const float sx = std::clamp(viewport_.ScreenX(wx), 0.0f, static_cast<float>(viewport_.Width()));
  const float sy = std::clamp(viewport_.ScreenY(wy), 0.0f, static_cast<float>(viewport_.Height()));
  input.SetPointer(sx, sy);
  auto it = presses_.find(finger);
  if (it == presses_.end()) return;
  input.FingerMove(finger, sx, sy);
  if (SceneObject* target = it->second.target.Get()) input.Drag(*target, sx, sy);
}

void DesktopInput::PointerUp(int finger, float wx, float wy) {
  auto it = presses_.find(finger);
  if (it == presses_.end()) return;
  Press press = it->second;
  presses_.erase(it);
  runtime_.GetInput().FingerUp(finger);
  Button* pressed = press.button.Get();
  if (!pressed || !viewport_.Inside(wx, wy)) return;
  SceneObject* hit = drawList_.HitTest(viewport_.ReferenceX(wx), viewport_.ReferenceY(wy));
  if (UiDrawList::ButtonOf(hit) == pressed && pressed->Click()) drawList_.Build(runtime_);
}

void DesktopInput::ReleaseAll() {
  ReleasePointer();
  gamepad_.ReleaseAll();
  Input& input = runtime_.GetInput();
  for (auto& [finger, press] : presses_) input.FingerUp(finger);
  presses_.clear();
  touchFingers_.clear();
  for (auto& [code, held] : keysHeld_)
    if (held) input.KeyUp(code), held = false;
}

}  // namespace sp
