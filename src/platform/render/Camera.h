#pragma once
// The view of the player: its far clipping distance and field of view.
#include "platform/core/Component.h"

namespace sp {

class Camera : public Component {
  SP_COMPONENT(Camera)
 public:
  float farClipPlane = 1000;
  float fieldOfView = 60;
};

}  // namespace sp
