/*
 * Names the box's fields for reflection and works out its world half extents from its object's
 * scale.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(BoxCollider, c) {
  c.Field<bool>("isTrigger", &BoxCollider::isTrigger);
  c.Field<Vec3>("center", &BoxCollider::center);
  c.Field("size", &BoxCollider::size);
}

Vec3 BoxCollider::WorldHalfExtents() const {
  const Vec3 s = size.Scaled(Object().LossyScale());
  // Mirroring scales turn sides negative, so signs are dropped: size 2 at scale -3 gives 3.
  return Vec3{std::abs(s.x), std::abs(s.y), std::abs(s.z)} * 0.5f;
}

}  // namespace sp
