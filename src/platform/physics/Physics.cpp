/*
 * Forwards the game's ray casts, overlap tests and shape refreshes to the CollisionWorld that
 * Physics creates and owns for its whole life.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/CollisionWorld.h"

namespace sp {

Physics::Physics() : world_(std::make_unique<CollisionWorld>()) {}

Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction,
                                           float maxDistance, const SceneObject* ignore) const {
  return world_->Raycast(origin, direction, maxDistance, ignore);
}

bool Physics::Linecast(const Vec3& from, const Vec3& to, const SceneObject* ignore) const {
  const Vec3 d = to - from;
  const float length = d.Length();
  // Two equal points have no direction, so they count as unblocked and the division below is
  // skipped. From (0,0,0) to (3,0,4), the ray runs along (0.6,0,0.8) for 5 units.
  if (length <= 0) return false;
  return world_->Raycast(from, d / length, length, ignore).has_value();
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius) const {
  std::vector<Collider*> found;
  world_->OverlapSphere(center, radius, found);
  return found;
}

void Physics::Refresh(const Component& shape) {
  world_->Refresh(shape);
}

}  // namespace sp
