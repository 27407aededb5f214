#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(BoxCollider, c) {
  c.Field<bool>("isTrigger", &BoxCollider::isTrigger);
  c.Field<Vec3>("center", &BoxCollider::center);
  c.Field("size", &BoxCollider::size);
}

namespace {

Vec3 HalfExtents(const BoxCollider& box) {
  Vec3 s = box.Object().LossyScale();
  return Vec3{std::abs(box.size.x * s.x), std::abs(box.size.y * s.y), std::abs(box.size.z * s.z)} *
         0.5f;
}

}  // namespace

bool BoxCollider::OverlapsSphere(const Vec3& point, float radius) const {
  const Vec3 c = WorldCenter(), h = HalfExtents(*this);
  const Vec3 nearest{std::clamp(point.x, c.x - h.x, c.x + h.x),
                     std::clamp(point.y, c.y - h.y, c.y + h.y),
                     std::clamp(point.z, c.z - h.z, c.z + h.z)};
  const Vec3 d = point - nearest;
  return d.Dot(d) <= radius * radius;
}

std::optional<float> BoxCollider::RayDistance(const Vec3& origin, const Vec3& direction) const {
  const Vec3 c = WorldCenter(), h = HalfExtents(*this);
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float lo[3] = {c.x - h.x, c.y - h.y, c.z - h.z};
  const float hi[3] = {c.x + h.x, c.y + h.y, c.z + h.z};
  float enter = 0, leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(d[axis]) < 1e-12f) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return std::nullopt;
      continue;
    }
    float t1 = (lo[axis] - o[axis]) / d[axis], t2 = (hi[axis] - o[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

}  // namespace sp
