#pragma once
// A UI image showing a sprite, tinted by a colour.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace sp {

class Image : public Component {
  SP_COMPONENT(Image)
 public:
  Sprite sprite;
  std::string color = "white";
};

}  // namespace sp
