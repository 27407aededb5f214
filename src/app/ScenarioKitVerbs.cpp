// Scenario commands and properties of the stand-in kits: the soldiers' AI switch, deaths of
// enemies of either kit, the player's shots, grenade, health pack, hit points and position, a
// walk into a game-over volume, the weapons' ownership and ammunition, and how close characters
// come to each other.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/ScenarioProperties.h"
#include "app/ScenarioSetup.h"
#include "app/ScenarioVerbs.h"
#include "kits/EnemyDamage.h"
#include "kits/PlayerHealth.h"
#include "kits/SoldierAI.h"
#include "kits/Weapon.h"
#include "kits/WeaponHolder.h"
#include "mission/gameover.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"

namespace sp {
namespace {

// Scripts start with the soldiers standing still; `ai on` lets them fight, also after a relaunch.
SP_SCENARIO_SETUP([](ScenarioGame& game) {
  if (!game.Relaunched()) SoldierAI::aiActive = false;
})

SP_SCENARIO_VERB("ai", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  SoldierAI::aiActive = ctx.Args().Choice(0, {"off", "on"}) == 1;
})

// The living enemies of type T in the level being played (shown objects only). Soldiers and
// guards are told by their class entry (no class derives from either), far cheaper than a cast of
// each of the scene's components.
template <class T>
std::vector<T*> LivingEnemies(Runtime& runtime) {
  std::vector<T*> found;
  const ClassInfo& kind = T::Class();
  for (Component* component : runtime.AllComponents())
    if (&component->GetClass() == &kind && component->Object().ActiveInHierarchy())
      if (auto* enemy = static_cast<T*>(component); enemy->IsAlive() && enemy->Alive())
        found.push_back(enemy);
  return found;
}

int KillCount(ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  const int n = ctx.Args().Int(0);
  if (n < 0) ctx.Abort("`" + ctx.Args().Command() + "` needs a count of 0 or more");
  return n;
}

// Their health runs out now; each kit reports the death in its next update.
SP_SCENARIO_VERB("kill", [](ScenarioContext& ctx) {
  int n = KillCount(ctx);
  for (SoldierAI* soldier : LivingEnemies<SoldierAI>(ctx.GetRuntime()))
    if (n-- > 0) soldier->health = 0;
})

SP_SCENARIO_VERB("kill-kit", [](ScenarioContext& ctx) {
  int n = KillCount(ctx);
  for (EnemyDamage* guard : LivingEnemies<EnemyDamage>(ctx.GetRuntime()))
    if (n-- > 0) guard->hitPoints = 0;
})

// The most shots one `shoot` line fires (a full minute of the machine gun, many times over).
constexpr int kMostShots = 1000;

template <class T>
T& PlayerPart(ScenarioContext& ctx) {
  T* part = ctx.GetRuntime().FindObjectOfType<T>();
  if (!part) ctx.Abort("the scene has no player (load \"GamePlay\" first)");
  return *part;
}

// Where a shot that hits aims: the body of the nearest living soldier the player sees within his
// gun's range, else the ground a few steps ahead.
Vec3 ShotTarget(Runtime& runtime, const WeaponHolder& holder, const Gun& gun, const Vec3& eyes) {
  const SceneObject& player = holder.Object();
  std::optional<Vec3> nearest;
  float best = gun.range;
  for (SoldierAI* soldier : LivingEnemies<SoldierAI>(runtime)) {
    const auto* body = soldier->Object().GetComponent<SphereCollider>();
    if (!body) continue;
    const Vec3 line = body->WorldCenter() - eyes;
    const float distance = line.Length();
    if (distance >= best) continue;
    const auto hit = runtime.GetPhysics().Raycast(eyes, line, distance + 1, &player);
    if (hit && hit->collider == body) best = distance, nearest = body->WorldCenter();
  }
  if (nearest) return *nearest;
  Vec3 ahead = player.Forward();
  ahead.y = 0;
  return player.Position() + ahead.Normalized() * 4.0f;
}

// A shot that hits aims at the nearest soldier in view (or the ground a few steps ahead); a shot
// that misses goes straight up.
SP_SCENARIO_VERB("shoot", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(2);
  const bool hit = ctx.Args().Choice(0, {"miss", "hit"}) == 1;
  const int n = ctx.Args().Int(1);
  if (n < 0 || n > kMostShots)
    ctx.Abort("`shoot` fires 0 to " + std::to_string(kMostShots) + " shots at a time, got " +
              std::to_string(n));
  WeaponHolder& holder = PlayerPart<WeaponHolder>(ctx);
  Gun* gun = holder.CurrentGun();
  if (!gun) ctx.Abort("the player holds no gun");
  const SceneObject& eyes = holder.aim ? holder.aim->Object() : holder.Object();
  for (int i = 0; i < n; ++i) {
    const Vec3 direction =
        hit ? (ShotTarget(ctx.GetRuntime(), holder, *gun, eyes.Position()) - eyes.Position())
                  .Normalized()
            : Vec3(0, 1, 0);
    if (gun->Shoot(holder.MuzzleFor(direction), direction) != hit)
      ctx.Abort(hit ? "the shot found nothing to hit" : "the shot hit something overhead");
  }
})

SP_SCENARIO_VERB("grenade", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(0);
  PlayerPart<WeaponHolder>(ctx).Gernade();
})

SP_SCENARIO_VERB("heal", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(0);
  PlayerPart<PlayerHealth>(ctx).UseHealthPack();
})

SP_SCENARIO_VERB("player", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  PlayerHealth& player = PlayerPart<PlayerHealth>(ctx);
  if (args.Choice(0, {"hp", "at"}) == 0) {
    args.ExpectCount(2);
    player.hitPoints = static_cast<float>(args.Number(1));
  } else {
    args.ExpectCount(4);
    player.Object().SetPosition({static_cast<float>(args.Number(1)),
                                 static_cast<float>(args.Number(2)),
                                 static_cast<float>(args.Number(3))});
  }
})

// The player steps onto the middle of the volume's floor; the next physics step reports it.
SP_SCENARIO_VERB("enter-gameover", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(0);
  PlayerHealth& player = PlayerPart<PlayerHealth>(ctx);
  gameover* volume = ctx.GetRuntime().FindObjectOfType<gameover>();
  if (!volume) ctx.Abort("no game-over volume is shown");
  Vec3 spot = volume->Object().Position();
  if (auto* box = volume->Object().GetComponent<BoxCollider>()) spot = box->WorldCenter();
  spot.y = 0;
  player.Object().SetPosition(spot);
})

// The weapon's ownership or ammunition as a reading.
ScenarioReading WeaponReading(ScenarioContext& ctx, const ScenarioTarget& target, bool owned) {
  const Weapon* weapon = ScenarioProperties::ComponentOf<Weapon>(target);
  if (!weapon) ctx.Abort(target.address + " is not a weapon of the player kit");
  ScenarioReading reading;
  if (owned)
    reading.value = weapon->owned;
  else
    reading.value = weapon->ammo;
  return reading;
}

// How far a character's capsule is from the nearest other character's (metres, along the
// ground; negative when they overlap).
SP_SCENARIO_PROPERTY("clearance", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  const auto* body = ScenarioProperties::ComponentOf<CharacterController>(target);
  if (!body) ctx.Abort(target.address + " has no character controller");
  const Vec3 at = body->Object().Position();
  float nearest = std::numeric_limits<float>::max();
  for (Component* component : ctx.GetRuntime().AllComponents()) {
    auto* other = dynamic_cast<CharacterController*>(component);
    if (!other || other == body || !other->IsActiveAndEnabled()) continue;
    const Vec3 there = other->Object().Position();
    nearest = std::min(nearest,
                       std::hypot(there.x - at.x, there.z - at.z) - body->radius - other->radius);
  }
  ScenarioReading reading;
  reading.value = nearest;
  return reading;
})

SP_SCENARIO_PROPERTY("owned", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  return WeaponReading(ctx, target, true);
})

SP_SCENARIO_PROPERTY("ammo", [](ScenarioContext& ctx, const ScenarioTarget& target) {
  return WeaponReading(ctx, target, false);
})

}  // namespace
}  // namespace sp
