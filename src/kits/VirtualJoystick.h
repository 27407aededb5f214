#pragma once
// The on-screen movement stick: dragging over it sets the virtual axes "Horizontal" and
// "Vertical" from the finger's offset to the stick's centre; lifting every finger centres them.
// Its knob follows the finger within the stick's rim and goes back to the middle when let go.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class VirtualJoystick : public Component {
  SP_COMPONENT(VirtualJoystick)
 public:
  Handle<SceneObject> knob;

  void OnDrag(float x, float y) override;
  void Update() override;

 private:
  // Puts the knob at an offset from the stick's middle, in shares of the stick's half size.
  void PlaceKnob(float h, float v);

  bool steering_ = false;
};

}  // namespace sp
