// A gun the player put down, lying on the ground until picked up again.
#include "kits/WeaponHolder.h"
#include "kits/WeaponPickup.h"
#include "platform/core/SceneCatalogue.h"

namespace sp {
namespace {

SceneObject& BuildDroppedGun(Runtime& runtime) {
  SceneObject& lying = runtime.CreateObject("DroppedGun");
  lying.AddComponent<WeaponPickup>();
  return lying;
}

}  // namespace

SP_TEMPLATE(WeaponHolder::kDroppedGunTemplate, BuildDroppedGun)

}  // namespace sp
