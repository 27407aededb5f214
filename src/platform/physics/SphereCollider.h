#pragma once
// A sphere shape scaled by the object's largest world scale.
#include "platform/physics/Collider.h"

namespace sp {

class SphereCollider : public Collider {
  SP_COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;

  bool OverlapsSphere(const Vec3& point, float radius) const override;
  std::optional<float> RayDistance(const Vec3& origin, const Vec3& direction) const override;
};

}  // namespace sp
