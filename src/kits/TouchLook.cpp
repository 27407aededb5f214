#include "kits/TouchLook.h"

#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/device/InputAxes.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/ui/UiRect.h"

namespace sp {

// A screen without a width gives 0 instead of a division by zero.
float TouchLook::ReferenceX(const Touch& touch) const {
  const Device& device = GetRuntime().GetDevice();
  return device.ScreenWidth() > 0
             ? touch.x * UiRect::kReferenceWidth / static_cast<float>(device.ScreenWidth())
             : 0;
}

float TouchLook::ReferenceY(const Touch& touch) const {
  const Device& device = GetRuntime().GetDevice();
  return device.ScreenHeight() > 0
             ? touch.y * UiRect::kReferenceHeight / static_cast<float>(device.ScreenHeight())
             : 0;
}

void TouchLook::FingerTurn(const Input& input, float& dx, float& dy) {
  const Touch* look = nullptr;
  // A touch that began this frame under the looking finger's id is the finger put down again
  // (a mouse lifted and pressed within one frame): it is chosen afresh, from where it landed.
  for (const Touch& touch : input.Touches())
    if (touch.fingerId == finger_ && touch.phase != TouchPhase::Began) look = &touch;
  if (!look) {
    finger_ = -1;
    for (const Touch& touch : input.Touches())
      if (touch.phase == TouchPhase::Began &&
          ReferenceX(touch) >= areaLeft * UiRect::kReferenceWidth) {
        finger_ = touch.fingerId;
        look = &touch;
        lastX_ = ReferenceX(touch), lastY_ = ReferenceY(touch);
        break;
      }
  }
  if (!look) return;
  const float x = ReferenceX(*look), y = ReferenceY(*look);
  dx = x - lastX_, dy = y - lastY_;
  lastX_ = x, lastY_ = y;
  if (look->phase == TouchPhase::Ended || look->phase == TouchPhase::Canceled) finger_ = -1;
}

void TouchLook::Update() {
  Runtime& runtime = GetRuntime();
  Input& input = runtime.GetInput();
  if (pointerLookPanel && pointerLookPanel->ActiveInHierarchy() && runtime.Time().timeScale > 0)
    input.WantPointerLook();
  const PlayerOptions& options = options_.Get(runtime.Store());

  float fingerX = 0, fingerY = 0;
  FingerTurn(input, fingerX, fingerY);
  const float dt = runtime.Time().deltaTime;
  const float helped = aimHelp ? aimHelp->LookFactor() : 1.0f;
  float dx =
      (fingerX * sensitivity + input.GetAxis(InputAxes::kLookStickX) * stickSpeed * dt) * helped +
      input.GetAxis(InputAxes::kPointerLookX) * sensitivity;
  float dy =
      (fingerY * sensitivity + input.GetAxis(InputAxes::kLookStickY) * stickSpeed * dt) * helped +
      input.GetAxis(InputAxes::kPointerLookY) * sensitivity;
  dx *= options.lookSensitivity;
  dy *= options.invertLook ? -options.lookSensitivity : options.lookSensitivity;

  if (dx == 0 && dy == 0 && !feeding_) return;
  input.SetAxis("Mouse X", dx);
  input.SetAxis("Mouse Y", dy);
  feeding_ = dx != 0 || dy != 0;
}

SP_DESCRIBE(TouchLook, c) {
  c.Field("areaLeft", &TouchLook::areaLeft);
  c.Field("sensitivity", &TouchLook::sensitivity);
  c.Field("stickSpeed", &TouchLook::stickSpeed);
  c.Field("pointerLookPanel", &TouchLook::pointerLookPanel);
  c.Field("aimHelp", &TouchLook::aimHelp);
}

}  // namespace sp
