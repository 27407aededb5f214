#pragma once
// A light of the 3D view. A directional light shines along its object's forward axis and may
// cast shadows; a point light lights what lies within its range, fading towards the edge.
#include <string>

#include "platform/core/Component.h"
#include "platform/render/LightType.h"

namespace sp {

class Light : public Component {
  SP_COMPONENT(Light)
 public:
  LightType type = LightType::Directional;
  std::string color = "white";
  float intensity = 1;
  float range = 10;  // point lights only, in metres
  bool shadows = false;
};

}  // namespace sp
