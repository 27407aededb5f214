#pragma once
#include "platform/core/Component.h"

namespace sp {

// Spins a wheel (or any part that turns on its own) about the chosen local axes by a fixed
// angle every frame, X first, then Y, then Z. The angle is per frame, so the wheel turns at the
// frame rate and keeps turning while the game is paused.
class WheelMover : public Component {
  SP_COMPONENT(WheelMover)
 public:
  float turnSpeed = 10;  // degrees per frame
  bool X = false, Y = false, Z = false;
  float direction = 1;  // 1 forwards, -1 backwards; any other factor scales the spin

  void Update() override;
};

}  // namespace sp
