#pragma once
// A capsule the game moves directly (the player, soldiers): Move() shifts it and keeps it on or
// above the floor plane y = 0, where it is grounded.
#include "platform/Component.h"
#include "platform/Vec3.h"

namespace sp {

class CharacterController : public Component {
  SP_COMPONENT(CharacterController)
 public:
  float radius = 0.5f;
  float height = 2;

  void Move(const Vec3& delta);
  bool IsGrounded() const { return grounded_; }

 private:
  bool grounded_ = true;
};

}  // namespace sp
