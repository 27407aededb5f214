#pragma once
// A gun the player put down, lying where it was dropped until the player picks it up again.
#include "kits/Gun.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace sp {

class WeaponPickup : public Component {
  SP_COMPONENT(WeaponPickup)
 public:
  Handle<Gun> gun;
};

}  // namespace sp
