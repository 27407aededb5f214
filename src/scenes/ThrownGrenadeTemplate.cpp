// The grenade the player throws: a small solid ball under physics with a fuse, seen as a grenade.
#include "kits/GameSounds.h"
#include "kits/GrenadeWeapon.h"
#include "kits/PropModels.h"
#include "kits/ThrownGrenade.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"

namespace sp {
namespace {

SceneObject& BuildThrownGrenade(Runtime& runtime) {
  SceneObject& grenade = runtime.CreateObject("ThrownGrenade");
  grenade.SetTag("Grenade");
  grenade.AddComponent<SphereCollider>().radius = 0.1f;
  grenade.AddComponent<Rigidbody>();
  auto& look = grenade.AddComponent<MeshRenderer>();
  look.mesh = PropModels::Get().thrownGrenade;
  look.center = {0, -0.05f, 0};
  look.size = {1.4f, 1.4f, 1.4f};
  auto& fuse = grenade.AddComponent<ThrownGrenade>();
  fuse.blastSound = AudioClip{GameSounds::Get().grenadeBlast};
  return grenade;
}

}  // namespace

SP_TEMPLATE(GrenadeWeapon::kTemplate, BuildThrownGrenade)

}  // namespace sp
