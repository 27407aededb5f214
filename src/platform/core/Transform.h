#pragma once
// The local placement of a scene object relative to its parent. World values are computed by
// SceneObject through the parents (rotation as Euler angles in degrees, applied Z, then X, then Y).
#include "platform/core/Vec3.h"

namespace sp {

struct Transform {
  Vec3 localPosition;
  Vec3 localEulerAngles;
  Vec3 localScale{1, 1, 1};
};

}  // namespace sp
