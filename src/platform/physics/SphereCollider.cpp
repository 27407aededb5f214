/*
 * Describes the sphere's reflected fields and works out its size in the world.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(SphereCollider, c) {
  c.Field<bool>("isTrigger", &SphereCollider::isTrigger);
  c.Field<Vec3>("center", &SphereCollider::center);
  c.Field("radius", &SphereCollider::radius);
}

float SphereCollider::WorldRadius() const {
  const Vec3 s = Object().LossyScale();
  // Absolute values keep mirrored scales positive: radius 0.5 at scale (1,-3,2) gives 1.5.
  return std::abs(radius) * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

}  // namespace sp
