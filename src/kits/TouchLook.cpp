/*
 * Follows one finger by its id from frame to frame and turns the change in its position into the
 * two look axes. Positions are scaled to the reference screen first, so a drag across the same
 * share of the screen counts the same at any resolution.
 */
#include "kits/TouchLook.h"

#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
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

void TouchLook::Update() {
  Input& input = GetRuntime().GetInput();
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
        // Starting from the landing point makes the first frame's movement 0, so the view doesn't
        // jump.
        lastX_ = ReferenceX(touch), lastY_ = ReferenceY(touch);
        break;
      }
  }
  float dx = 0, dy = 0;
  if (look) {
    const float x = ReferenceX(*look), y = ReferenceY(*look);
    dx = (x - lastX_) * sensitivity, dy = (y - lastY_) * sensitivity;
    lastX_ = x, lastY_ = y;
    // The lifting frame's movement still counts; the finger is let go only for the next frame.
    if (look->phase == TouchPhase::Ended || look->phase == TouchPhase::Canceled) finger_ = -1;
  }
  // After a movement, one frame of zeros is still written to clear the axes; from then on they are
  // left alone.
  if (dx == 0 && dy == 0 && !feeding_) return;
  input.SetAxis("Mouse X", dx);
  input.SetAxis("Mouse Y", dy);
  feeding_ = dx != 0 || dy != 0;
}

SP_DESCRIBE(TouchLook, c) {
  c.Field("areaLeft", &TouchLook::areaLeft);
  c.Field("sensitivity", &TouchLook::sensitivity);
}

}  // namespace sp
