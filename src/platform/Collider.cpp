#include "platform/Collider.h"

#include "platform/SceneObject.h"

namespace sp {

// Adds the offset unrotated and unscaled to the object's position.
Vec3 Collider::WorldCenter() const {
  return Object().Position() + center;
}

}  // namespace sp
