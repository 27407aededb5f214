#pragma once
// The touch input kit's look: a finger that touches down in the look area (in the mission the
// right half of the screen, so the movement stick keeps the left) and drags feeds the look axes
// "Mouse X" (right is positive) and "Mouse Y" (up is positive) with how far it moved in this
// frame, in tenths of reference pixels; a mouse drag is such a finger too. The axes go back to 0
// when the finger rests or lifts; while no finger looks, they are left alone.
#include "platform/core/Component.h"
#include "platform/device/Input.h"

namespace sp {

class TouchLook : public Component {
  SP_COMPONENT(TouchLook)
 public:
  float areaLeft = 0.5f;     // where the look area starts, as a share of the screen's width
  float sensitivity = 0.1f;  // axis units per reference pixel of drag

  void Update() override;

 private:
  // A touch position in reference pixels, origin bottom left.
  float ReferenceX(const Touch& touch) const;
  float ReferenceY(const Touch& touch) const;

  int finger_ = -1;
  float lastX_ = 0, lastY_ = 0;
  bool feeding_ = false;  // the axes hold a movement of ours
};

}  // namespace sp
