#include "platform/physics/CharacterController.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(CharacterController, c) {
  c.Operation("Move", &CharacterController::Move);
  c.Field("radius", &CharacterController::radius);
  c.Field("height", &CharacterController::height);
}

void CharacterController::Move(const Vec3& delta) {
  Vec3 position = Object().Position() + delta;
  grounded_ = position.y <= 0;
  if (grounded_) position.y = 0;
  Object().SetPosition(position);
}

}  // namespace sp
