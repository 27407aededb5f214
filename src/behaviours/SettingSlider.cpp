#include "behaviours/SettingSlider.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

namespace sp {

void SettingSlider::SetValue(float v) {
  value = v >= 0 ? std::min(v, 1.0f) : 0.0f;
  const std::optional<UiRect>& track = Object().rect;
  if (!track || !knob) return;
  UiLayout::CenterAt(*knob, track->x + value * track->width, track->CenterY());
}

void SettingSlider::OnDrag(float x, float /*y*/) {
  const Device& device = GetRuntime().GetDevice();
  const std::optional<UiRect>& track = Object().rect;
  if (!track || track->width <= 0 || device.ScreenWidth() <= 0) return;
  const float referenceX = x * UiRect::kReferenceWidth / static_cast<float>(device.ScreenWidth());
  SetValue((referenceX - track->x) / track->width);
  for (const OperationBinding& call : std::vector<OperationBinding>(onChange)) call.Fire();
}

SP_DESCRIBE(SettingSlider, c) {
  c.Field("knob", &SettingSlider::knob);
  c.Field("value", &SettingSlider::value);
}

}  // namespace sp
