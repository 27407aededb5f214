#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(SphereCollider, c) {
  c.Field<bool>("isTrigger", &SphereCollider::isTrigger);
  c.Field<Vec3>("center", &SphereCollider::center);
  c.Field("radius", &SphereCollider::radius);
}

namespace {

float WorldRadius(const SphereCollider& sphere) {
  Vec3 s = sphere.Object().LossyScale();
  return sphere.radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

}  // namespace

bool SphereCollider::OverlapsSphere(const Vec3& point, float otherRadius) const {
  float reach = WorldRadius(*this) + otherRadius;
  Vec3 d = point - WorldCenter();
  return d.Dot(d) <= reach * reach;
}

std::optional<float> SphereCollider::RayDistance(const Vec3& origin, const Vec3& direction) const {
  const float r = WorldRadius(*this);
  const Vec3 toCenter = WorldCenter() - origin;
  const float c = toCenter.Dot(toCenter) - r * r;
  if (c <= 0) return 0.0f;  // the ray starts inside
  const float b = toCenter.Dot(direction);
  if (b <= 0) return std::nullopt;  // the sphere lies behind
  const float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  return b - std::sqrt(disc);
}

}  // namespace sp
