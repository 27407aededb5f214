#pragma once
// What every weapon of the player kit shares: whether the player owns it (and so can select it)
// and its ammunition. The game marks bought guns owned and sets the grenade count.
#include <string>

#include "platform/core/Component.h"

namespace sp {

class Weapon : public Component {
 public:
  std::string weaponName;
  bool owned = false;
  int ammo = 0;
};

}  // namespace sp
