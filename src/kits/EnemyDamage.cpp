#include "kits/EnemyDamage.h"

#include "kits/KitReports.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"
#include "profile/KeyCatalogue.h"
#include "profile/Stocks.h"

namespace sp {

void EnemyDamage::TakeHit(const Hit& hit) {
  if (!dead) hitPoints -= hit.amount;
}

void EnemyDamage::Update() {
  if (dead || hitPoints > 0) return;
  Runtime& runtime = GetRuntime();
  if (KitReports* reports = runtime.Service<KitReports>()) reports->EnemyDown(false);
  if (minimapIcon) runtime.Destroy(*minimapIcon);
  Stocks::Add(runtime.Store(), keys::score, runtime.GetRandom().Range(100, 200));
  dead = true;
  for (Collider* collider : Object().GetComponents<Collider>()) runtime.Destroy(*collider);
  SetEnabled(false);
}

SP_DESCRIBE(EnemyDamage, c) {
  c.Field("hitPoints", &EnemyDamage::hitPoints);
  c.Field("dead", &EnemyDamage::dead);
  c.Field("minimapIcon", &EnemyDamage::minimapIcon);
}

}  // namespace sp
