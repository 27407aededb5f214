#pragma once
// A sphere of `radius`, scaled by its object's largest world scale.
#include "platform/physics/Collider.h"

namespace sp {

class SphereCollider : public Collider {
  SP_COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;

  float WorldRadius() const;
};

}  // namespace sp
