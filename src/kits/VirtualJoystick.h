#pragma once
// The on-screen movement stick: dragging over it sets the virtual axes "Horizontal" and
// "Vertical" from the finger's offset to the stick's centre; lifting every finger centres them.
#include "platform/core/Component.h"

namespace sp {

class VirtualJoystick : public Component {
  SP_COMPONENT(VirtualJoystick)
 public:
  void OnDrag(float x, float y) override;
  void Update() override;

 private:
  bool steering_ = false;
};

}  // namespace sp
