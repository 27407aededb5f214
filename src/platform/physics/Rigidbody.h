#pragma once
// A moving body driven by the physics steps: velocity, linear drag and optional gravity. With a
// solid collider of its own it bounces off the level's solids; nothing falls below the floor
// plane y = 0. A body that has come to rest on the ground sleeps until its velocity is changed.
// A kinematic body is not moved by the steps: the game moves it, and its colliders block
// characters as it goes.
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
  float bounciness = 0.3f;  // the share of the speed into a surface that comes back out of it
  float friction = 0.8f;    // the share of the speed along a surface kept at a bounce

  // Adds an impulse (mass-scaled change of velocity).
  void AddImpulse(const Vec3& impulse) { velocity += impulse / (mass > 0 ? mass : 1); }
  // Resting on a surface (the floor or a solid) after the last step.
  bool IsGrounded() const { return grounded_; }

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  bool grounded_ = false;
  bool wasKinematic_ = false;
};

}  // namespace sp
