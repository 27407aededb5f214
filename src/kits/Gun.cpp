#include "kits/Gun.h"

#include <algorithm>

#include "kits/BodyHits.h"
#include "kits/Effects.h"
#include "kits/EnemyDamage.h"
#include "kits/GameSounds.h"
#include "kits/Hurtable.h"
#include "kits/KitReports.h"
#include "kits/SoldierAI.h"
#include "kits/SoldierSquad.h"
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
  // The small tolerance keeps rounding in the clock from pushing a shot that is just due into the
  // next frame.
  if (now + GameTime::kEpsilon < nextShotTime_) return false;
  // Counted from this shot, not from when it was due: at an interval of 0.1, a shot at 2.13 allows
  // the next at 2.23, so delays never build up a burst.
  nextShotTime_ = now + fireInterval;
  Shoot(origin, direction);
  return true;
}

bool Gun::Shoot(const Vec3& origin, const Vec3& direction) {
  Runtime& runtime = GetRuntime();
  if (ammo > 0) --ammo;
  lastShotAt = runtime.Time().time;
  if (fireSound) runtime.Audio().PlayOneShot(fireSound);
  // Soldiers within earshot hear it.
  SoldierSquad::Noise(origin);
  // The shot passes through the body of whoever carries the gun.
  const Vec3 way = direction.Normalized();
  auto hit = runtime.GetPhysics().Raycast(origin, way, range, &Carrier());
  // A body in the line of fire is hit where it is drawn, unless something stands before it.
  auto body = BodyHits::Nearest(runtime, origin, way, range);
  if (body && hit && hit->distance <= body->distance) body.reset();
  const Vec3 end = body ? body->point : hit ? hit->point : origin + way * range;
  Effects::Tracer(runtime, muzzle ? muzzle->Position() : origin, end, tracerColor);
  if (!hit && !body) return false;
  HandleHit(body ? body->body : hit->collider ? &hit->collider->Object() : nullptr, end, way);
  return true;
}

const SceneObject& Gun::Carrier() const {
  const SceneObject* carrier = &Object();
  while (carrier->Parent()) carrier = carrier->Parent();
  return *carrier;
}

void Gun::HandleHit(SceneObject* target, const Vec3& point, const Vec3& direction) {
  Runtime& runtime = GetRuntime();
  if (KitReports* reports = runtime.Service<KitReports>()) reports->ShotHit();
  if (!target) return;
  // Whatever can be hurt there (a soldier, a guard, the player) takes the damage.
  auto* soldier = target->GetComponent<SoldierAI>();
  auto* guard = target->GetComponent<EnemyDamage>();
  const bool wasAlive = soldier ? soldier->Alive() : guard && guard->Alive();
  Hurtable::Deal(*target, Hit(damage, std::nullopt, &Carrier()));
  if (!soldier && !guard) {
    Effects::Impact(runtime, point, direction);
    return;
  }
  Effects::Blood(runtime, point, direction);
  if (!wasAlive) return;
  lastHitAt = runtime.Time().time;
  const bool killed = soldier ? !soldier->Alive() : !guard->Alive();
  if (killed) lastKillAt = lastHitAt;
  const GameSounds& sounds = GameSounds::Get();
  runtime.Audio().PlayOneShot(AudioClip{killed ? sounds.killConfirmed : sounds.hitMarker});
}

void Gun::StartReload() {
  if (reloading || spareAmmo <= 0 || ammo >= magazineSize) return;
  // Checked before the flag is set: in this class only ReloadRoutine clears it, so a reload that
  // never ran would leave the gun blocked.
  if (!Object().ActiveInHierarchy()) return;
  reloading = true;
  StartRoutine(ReloadRoutine());
}

Routine Gun::ReloadRoutine() {
  co_await Seconds(reloadTime);
  // Worked out after the wait, from the counts at that moment. With 10 of 30 loaded and 5 spare, 5
  // rounds move, leaving 15 and 0.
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
  c.Field("model", &Gun::model);
  c.Field("muzzle", &Gun::muzzle);
  c.Field("tracerColor", &Gun::tracerColor);
}

}  // namespace sp
