#pragma once
// Base of the physics-lite shapes. A trigger collider reports bodies that enter it and is not hit
// by ray casts; a solid one is hit by ray casts.
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Vec3.h"

namespace sp {

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center;  // offset from the object's world position

  Vec3 WorldCenter() const;
  // Whether a sphere at `point` with `radius` touches this shape.
  virtual bool OverlapsSphere(const Vec3& point, float radius) const = 0;
  // Distance along a unit direction from origin to this shape, if the ray hits it.
  virtual std::optional<float> RayDistance(const Vec3& origin, const Vec3& direction) const = 0;
};

}  // namespace sp
