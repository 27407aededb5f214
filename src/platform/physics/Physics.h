#pragma once
// Physics-lite queries over the colliders of the shown objects.
#include <optional>
#include <vector>

#include "platform/core/Vec3.h"

namespace sp {

class Collider;
class Runtime;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  float distance = 0;
};

class Physics {
 public:
  explicit Physics(Runtime& runtime) : runtime_(runtime) {}
  // The nearest solid (non-trigger) collider along the ray within maxDistance.
  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                    float maxDistance) const;
  // Every collider (triggers included) touching the sphere.
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius) const;

 private:
  Runtime& runtime_;
};

}  // namespace sp
