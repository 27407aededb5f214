#include "platform/physics/Rigidbody.h"

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(Rigidbody, c) {
  c.Field("velocity", &Rigidbody::velocity);
  c.Field("drag", &Rigidbody::drag);
  c.Field("mass", &Rigidbody::mass);
  c.Field("useGravity", &Rigidbody::useGravity);
  c.Field("isKinematic", &Rigidbody::isKinematic);
}

// One physics step: gravity, linear drag, then the move, resting on the floor plane.
void Rigidbody::FixedUpdate() {
  if (isKinematic) return;
  constexpr float kGravity = 9.81f;
  const float dt = GetRuntime().Time().fixedDeltaTime;
  if (useGravity) velocity.y -= kGravity * dt;
  velocity *= 1.0f / (1.0f + drag * dt);
  Vec3 position = Object().Position() + velocity * dt;
  if (position.y < 0) {
    position.y = 0;
    if (velocity.y < 0) velocity.y = 0;
  }
  Object().SetPosition(position);
}

}  // namespace sp
