#include "platform/physics/Collider.h"

#include "platform/core/SceneObject.h"

namespace sp {

Vec3 Collider::WorldCenter() const {
  return Object().Position() + center;
}

}  // namespace sp
