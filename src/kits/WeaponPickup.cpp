/*
 * Registers the one field of a dropped gun, its link to the Gun.
 */
#include "kits/WeaponPickup.h"

#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(WeaponPickup, c) {
  c.Field("gun", &WeaponPickup::gun);
}

}  // namespace sp
