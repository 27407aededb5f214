#pragma once
// A slider of the settings page: a track across its object's rectangle with a knob on it. A drag
// over the track puts the knob under the finger and the value (0 at the left end, 1 at the
// right) where the knob is, and runs the change bindings; SetValue moves the knob without them.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/OperationBinding.h"

namespace sp {

class SettingSlider : public Component {
  SP_COMPONENT(SettingSlider)
 public:
  Handle<SceneObject> knob;  // centred on the track at the value
  float value = 0;           // 0 to 1
  std::vector<OperationBinding> onChange;

  void OnDrag(float x, float y) override;
  void SetValue(float v);
};

}  // namespace sp
