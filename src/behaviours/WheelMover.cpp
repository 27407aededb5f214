/*
 * Turns the object by one signed angle per update: turnSpeed 10 with direction -1 gives -10 about
 * each chosen axis, and separate calls keep their order.
 */
#include "behaviours/WheelMover.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(WheelMover, c) {
  c.Field("turnSpeed", &WheelMover::turnSpeed);
  c.Field("X", &WheelMover::X);
  c.Field("Y", &WheelMover::Y);
  c.Field("Z", &WheelMover::Z);
  c.Field("direction", &WheelMover::direction);
}

void WheelMover::Update() {
  const float angle = direction * turnSpeed;
  if (X) Object().Rotate({angle, 0, 0});
  if (Y) Object().Rotate({0, angle, 0});
  if (Z) Object().Rotate({0, 0, angle});
}

}  // namespace sp
