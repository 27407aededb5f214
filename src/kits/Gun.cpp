#include "kits/Gun.h"

#include <algorithm>

#include "kits/SoldierSquad.h"
#include "mission/Statistics.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

bool Gun::TryFire(const Vec3& origin, const Vec3& direction) {
  if (reloading) return false;
  if (ammo <= 0) {
    StartReload();
    return false;
  }
  const double now = GetRuntime().Time().time;
  if (now + GameTime::kEpsilon < nextShotTime_) return false;
  nextShotTime_ = now + fireInterval;
  Shoot(origin, direction);
  return true;
}

bool Gun::Shoot(const Vec3& origin, const Vec3& direction) {
  if (ammo > 0) --ammo;
  if (fireSound) GetRuntime().Audio().PlayOneShot(fireSound);
  // Soldiers within earshot hear it.
  SoldierSquad::Noise(origin);
  // The shot passes through the body of whoever carries the gun.
  const SceneObject* shooter = &Object();
  while (shooter->Parent()) shooter = shooter->Parent();
  auto hit = GetRuntime().GetPhysics().Raycast(origin, direction.Normalized(), range, shooter);
  if (!hit) return false;
  HandleHit(*hit);
  return true;
}

void Gun::HandleHit(const RaycastHit& hit) {
  if (Statistics::instance) Statistics::instance->TotalBullets();
  // Whatever can be hurt there (a soldier, a guard, the player) takes the damage.
  if (hit.collider) hit.collider->Object().SendMessage("ApplyDamage", damage);
}

void Gun::StartReload() {
  if (reloading || spareAmmo <= 0 || ammo >= magazineSize) return;
  if (!Object().ActiveInHierarchy()) return;
  reloading = true;
  StartRoutine(ReloadRoutine());
}

Routine Gun::ReloadRoutine() {
  co_await Seconds(reloadTime);
  const int rounds = std::min(magazineSize - ammo, spareAmmo);
  ammo += rounds;
  spareAmmo -= rounds;
  reloading = false;
}

SP_DESCRIBE(Gun, c) {
  c.Field<std::string>("weaponName", &Gun::weaponName);
  c.Field<bool>("owned", &Gun::owned);
  c.Field<int>("ammo", &Gun::ammo);
  c.Field("magazineSize", &Gun::magazineSize);
  c.Field("spareAmmo", &Gun::spareAmmo);
  c.Field("damage", &Gun::damage);
  c.Field("range", &Gun::range);
  c.Field("fireInterval", &Gun::fireInterval);
  c.Field("reloadTime", &Gun::reloadTime);
  c.Field("zoomFieldOfView", &Gun::zoomFieldOfView);
  c.Field("reloading", &Gun::reloading);
  c.Field("dropped", &Gun::dropped);
  c.Field("fireSound", &Gun::fireSound);
}

}  // namespace sp
