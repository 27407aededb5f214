#include "platform/physics/Physics.h"

#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"

namespace sp {
namespace {

// Colliders take part while enabled, on a shown object, and not asked to be destroyed.
bool Usable(const Collider& c) {
  return c.IsAlive() && c.IsActiveAndEnabled();
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction,
                                           float maxDistance) const {
  const Vec3 dir = direction.Normalized();
  if (dir == Vec3{} || maxDistance < 0) return std::nullopt;
  std::optional<RaycastHit> best;
  for (Collider* collider : runtime_.ShownColliders()) {
    if (collider->isTrigger || !Usable(*collider)) continue;
    std::optional<float> distance = collider->RayDistance(origin, dir);
    if (!distance || *distance > maxDistance) continue;
    if (!best || *distance < best->distance)
      best = RaycastHit{collider, origin + dir * *distance, *distance};
  }
  return best;
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius) const {
  std::vector<Collider*> found;
  for (Collider* collider : runtime_.ShownColliders())
    if (Usable(*collider) && collider->OverlapsSphere(center, radius)) found.push_back(collider);
  return found;
}

}  // namespace sp
