/*
 * Turns a drag on the stick into the "Horizontal" and "Vertical" axes and moves the knob to match.
 * OnDrag writes the axes and marks the stick as steering; Update centres the knob while it isn't,
 * and zeroes the axes once when no touches are left.
 */
#include "kits/VirtualJoystick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/ui/UiRect.h"

namespace sp {

void VirtualJoystick::OnDrag(float x, float y) {
  const auto& rect = Object().rect;
  // These sizes are divisors below, so an empty rectangle or screen ends the drag here.
  if (!rect || rect->width <= 0 || rect->height <= 0) return;
  Runtime& runtime = GetRuntime();
  const Device& device = runtime.GetDevice();
  if (device.ScreenWidth() <= 0 || device.ScreenHeight() <= 0) return;
  // Screen pixels (origin bottom left) to the reference screen (origin top left).
  const float rx = x * UiRect::kReferenceWidth / static_cast<float>(device.ScreenWidth());
  const float ry = (static_cast<float>(device.ScreenHeight()) - y) * UiRect::kReferenceHeight /
                   static_cast<float>(device.ScreenHeight());
  // Full deflection is at the edge: on a stick 200 wide, 50 right of the centre gives 0.5.
  const float h = std::clamp((rx - rect->CenterX()) / (rect->width / 2), -1.0f, 1.0f);
  const float v = std::clamp((rect->CenterY() - ry) / (rect->height / 2), -1.0f, 1.0f);
  runtime.GetInput().SetAxis("Horizontal", h);
  runtime.GetInput().SetAxis("Vertical", v);
  steering_ = true;
  PlaceKnob(h, v);
}

void VirtualJoystick::PlaceKnob(float h, float v) {
  const auto& rect = Object().rect;
  if (!knob || !knob->rect || !rect) return;
  // Within the rim: a diagonal push stops at the circle.
  const float length = std::sqrt(h * h + v * v);
  // Only the knob is held to the circle: a push of (1, 1) draws it at about (0.71, 0.71), while
  // the axes keep 1 and 1.
  if (length > 1) h /= length, v /= length;
  UiRect& k = *knob->rect;
  // Leaves room for the knob's own half width, so it stays inside the rim.
  const float reach = rect->width / 2 - k.width / 2;
  k.x = rect->CenterX() + h * reach - k.width / 2;
  k.y = rect->CenterY() - v * reach - k.height / 2;
}

void VirtualJoystick::Update() {
  Input& input = GetRuntime().GetInput();
  if (!steering_) PlaceKnob(0, 0);  // the stick may have been moved by the layout
  if (!steering_ || input.TouchCount() > 0) return;
  input.SetAxis("Horizontal", 0);
  input.SetAxis("Vertical", 0);
  steering_ = false;
  PlaceKnob(0, 0);
}

SP_DESCRIBE(VirtualJoystick, c) {
  c.Field("knob", &VirtualJoystick::knob);
}

}  // namespace sp
