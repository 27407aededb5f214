#pragma once
// An axis-aligned box shape (object rotation ignored), sized by the object's world scale.
#include "platform/physics/Collider.h"

namespace sp {

class BoxCollider : public Collider {
  SP_COMPONENT(BoxCollider)
 public:
  Vec3 size{1, 1, 1};

  bool OverlapsSphere(const Vec3& point, float radius) const override;
  std::optional<float> RayDistance(const Vec3& origin, const Vec3& direction) const override;
};

}  // namespace sp
