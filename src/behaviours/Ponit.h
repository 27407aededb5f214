#pragma once
#include "platform/core/Component.h"

namespace sp {

// Marks a point that a level lays out. It only clears its flag when it starts.
class Ponit : public Component {
  SP_COMPONENT(Ponit)
 public:
  bool Assigned = false;

  void Start() override;
};

}  // namespace sp
