#pragma once
// The player kit's shots against the enemies' bodies as they are drawn: a standing soldier or
// guard is hit anywhere from his boots to the top of his helmet, while his collider (what he
// moves and is found by) covers only his chest. A body counts as an upright capsule.
#include <optional>

#include "platform/core/Vec3.h"

namespace sp {

class Runtime;
class SceneObject;

class BodyHits {
 public:
  static constexpr float kRadius = 0.3f;   // half the width of a body, arms included
  static constexpr float kBottom = 0.05f;  // above his feet
  static constexpr float kTop = 1.85f;     // the top of his helmet

  struct Hit {
    SceneObject* body = nullptr;
    Vec3 point;
    float distance = 0;
  };
  // The nearest living enemy whose body the ray passes through within `range`.
  static std::optional<Hit> Nearest(Runtime& runtime, const Vec3& origin, const Vec3& direction,
                                    float range);
};

}  // namespace sp
