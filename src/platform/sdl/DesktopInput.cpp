#include "platform/sdl/DesktopInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/device/KeyCode.h"
#include "platform/gl/Viewport.h"
#include "platform/paint/UiDrawList.h"
#include "platform/ui/Button.h"

namespace sp {

int DesktopInput::KeyCodeOf(int key) {
  switch (key) {
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return KeyCode::LeftShift;
    default:
      break;
  }
  // Printable keys and the ASCII control keys (Escape, Return, Backspace, Tab) keep their
  // character codes; SDL already reports letters in lower case.
  if (key > 0 && key < 127) return key;
  return -1;
}

void DesktopInput::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        PointerDown(0, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        PointerUp(0, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        PointerMove(0, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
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
      int code = KeyCodeOf(e.key.keysym.sym);
      if (code < 0) break;
      Input& input = runtime_.GetInput();
      if (e.type == SDL_KEYDOWN && !keysHeld_[code]) {
        keysHeld_[code] = true;
        input.KeyDown(code);
      } else if (e.type == SDL_KEYUP && keysHeld_[code]) {
        keysHeld_[code] = false;
        input.KeyUp(code);
      }
      break;
    }
    default:
      break;
  }
}

void DesktopInput::BeforeFrame() {
  if (wheel_ == 0 && !wheeled_) return;
  runtime_.GetInput().SetAxis(kWheelAxis, static_cast<float>(wheel_));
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
  Input& input = runtime_.GetInput();
  const float sx = viewport_.ScreenX(wx), sy = viewport_.ScreenY(wy);
  input.SetPointer(sx, sy);
  input.FingerDown(finger, sx, sy);
  SceneObject* hit = drawList_.HitTest(viewport_.ReferenceX(wx), viewport_.ReferenceY(wy));
  presses_[finger] = {hit, UiDrawList::ButtonOf(hit)};
}

bool DesktopInput::Holds(const SceneObject& object) const {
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
  Input& input = runtime_.GetInput();
  for (auto& [finger, press] : presses_) input.FingerUp(finger);
  presses_.clear();
  touchFingers_.clear();
  for (auto& [code, held] : keysHeld_)
    if (held) input.KeyUp(code), held = false;
}

}  // namespace sp
