/*
 * Turns the object each frame, either to the swiped angle or by a step of its own spin.
 */
#include "behaviours/CameraRotator.h"

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(CameraRotator, c) {
  c.Field("speedRotator", &CameraRotator::speedRotator);
  c.Field("speedTouch", &CameraRotator::speedTouch);
  c.Field("yaw", &CameraRotator::yaw);
}

void CameraRotator::Update() {
  Runtime& runtime = GetRuntime();
  const float swipe = runtime.GetInput().GetAxis(kSwipeAxis);
  if (swipe > 0 || swipe < 0) {
    yaw += swipe * speedTouch;
    // Sets an absolute angle, dropping what the spin added: yaw 10 and a swipe of 3 at speed 2
    // give -16.
    Object().SetEulerAngles({0, -yaw, 0});
  } else {
    Object().Rotate({0, speedRotator * runtime.Time().deltaTime, 0});
  }
}

}  // namespace sp
