#include "kits/GrenadeWeapon.h"

#include "kits/KitReports.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"
#include "profile/KeyCatalogue.h"
#include "profile/Stocks.h"

namespace sp {

void GrenadeWeapon::Update() {
  if (!throwRequested) return;
  // Cleared before the ammo check, so a request made with no grenades is dropped rather than
  // thrown later. Several requests before one update give a single throw.
  throwRequested = false;
  if (ammo > 0) Release();
}

void GrenadeWeapon::Release() {
  Runtime& runtime = GetRuntime();
  const SceneObject& from = hand ? *hand : Object();
  SceneObject* grenade = runtime.Instantiate(kTemplate, from.Position(), from.EulerAngles());
  if (!grenade) return;
  if (Rigidbody* body = grenade->GetComponent<Rigidbody>())
    body->velocity = from.Forward() * throwSpeed + Vec3(0, throwLift, 0);
  --ammo;
  if (KitReports* reports = runtime.Service<KitReports>()) reports->GrenadeThrown();
  // The stock is taken here without a floor; the mission raises a negative stock back to 0.
  Stocks::Add(runtime.Store(), keys::grenade, -1);
}

SP_DESCRIBE(GrenadeWeapon, c) {
  c.Field<std::string>("weaponName", &GrenadeWeapon::weaponName);
  c.Field<bool>("owned", &GrenadeWeapon::owned);
  c.Field<int>("ammo", &GrenadeWeapon::ammo);
  c.Field("hand", &GrenadeWeapon::hand);
  c.Field("throwSpeed", &GrenadeWeapon::throwSpeed);
  c.Field("throwLift", &GrenadeWeapon::throwLift);
  c.Field("throwRequested", &GrenadeWeapon::throwRequested);
}

}  // namespace sp
