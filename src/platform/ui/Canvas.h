#pragma once
// The root of a UI tree; canvases with a higher sorting order are drawn over lower ones.
#include "platform/core/Component.h"

namespace sp {

class Canvas : public Component {
  SP_COMPONENT(Canvas)
 public:
  int sortingOrder = 0;
};

}  // namespace sp
