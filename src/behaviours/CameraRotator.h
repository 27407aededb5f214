#pragma once
#include "platform/core/Component.h"

namespace sp {

// Turns a menu display (a gun or character shown for inspection) about its upright axis: a
// horizontal swipe sets it to the swiped angle, and between swipes it spins on its own at
// `speedRotator` degrees per second. The spin never moves the swiped angle, so the next swipe
// starts again from where the last one left the display.
class CameraRotator : public Component {
  SP_COMPONENT(CameraRotator)
 public:
  // The swipe axis of the touch input kit: the horizontal drag of this frame.
  static constexpr const char* kSwipeAxis = "Mouse X";

  float speedRotator = 0;  // degrees per second while nobody swipes
  float speedTouch = 2;    // degrees per unit of the swipe axis
  float yaw = 0;           // the swiped angle, degrees

  void Update() override;
};

}  // namespace sp
