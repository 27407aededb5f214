#pragma once
// A view into the scene from its object's position along the object's forward axis: a
// perspective with a vertical field of view in degrees, drawing what lies between the near and
// the far clipping distances.
#include "platform/core/Component.h"

namespace sp {

class Camera : public Component {
  SP_COMPONENT(Camera)
 public:
  float farClipPlane = 1000;
  float nearClipPlane = 0.05f;
  float fieldOfView = 60;
};

}  // namespace sp
