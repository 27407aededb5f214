#pragma once
// A UI image showing a sprite, tinted by a colour. It catches touches unless it is only there to
// be seen (a crosshair, a flash over the screen, a knob over its stick).
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace sp {

class Image : public Component {
  SP_COMPONENT(Image)
 public:
  Sprite sprite;
  std::string color = "white";
  bool raycastTarget = true;
};

}  // namespace sp
