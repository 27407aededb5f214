#pragma once
// A capsule the game moves directly (the player, soldiers): Move() shifts it and keeps it on or
// above the floor plane y = 0, where it is grounded. It makes its object a moving body: without a
// collider of its own it enters triggers as a sphere of `radius` around the object's position and
// its components hear of it, but the trigger's components are told only of entering colliders,
// so a body that triggers should test against others (a game-over volume) carries a collider too
// (a trigger sphere is not hit by ray casts).
#include "platform/core/Component.h"
#include "platform/core/Vec3.h"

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
