// A gun the player put down, lying on the ground until picked up again.
#include "kits/WeaponHolder.h"
#include "kits/WeaponPickup.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/render/MeshRenderer.h"

namespace sp {
namespace {

SceneObject& BuildDroppedGun(Runtime& runtime) {
  SceneObject& lying = runtime.CreateObject("DroppedGun");
  lying.AddComponent<WeaponPickup>();
  // The gun on the ground; the holder puts the dropped gun's model on it.
  auto& look = lying.AddComponent<MeshRenderer>();
  look.center = {0, 0.04f, 0};
  look.size = {1.2f, 1.2f, 1.2f};
  return lying;
}

}  // namespace

SP_TEMPLATE(WeaponHolder::kDroppedGunTemplate, BuildDroppedGun)

}  // namespace sp
