#pragma once
// A moving body driven by the physics steps: velocity, linear drag, optional gravity, resting on
// the floor plane y = 0.
#include "platform/core/Component.h"
#include "platform/core/Vec3.h"

namespace sp {

class Rigidbody : public Component {
  SP_COMPONENT(Rigidbody)
 public:
  Vec3 velocity;
  float drag = 0;
  float mass = 1;
  bool useGravity = true;
  bool isKinematic = false;

  // Adds an impulse (mass-scaled change of velocity).
  void AddImpulse(const Vec3& impulse) { velocity += impulse / (mass > 0 ? mass : 1); }
  void FixedUpdate() override;
};

}  // namespace sp
