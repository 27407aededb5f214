#include "kits/SoldierAI.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "kits/Effects.h"
#include "mission/EnemyLeft.h"
#include "mission/ScoreScript.h"
#include "mission/Statistics.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

constexpr float kChestHeight = 1.2f;
constexpr float kMuzzleOffset = 0.8f;
// A soldier gives up the chase when the player gets this many notice ranges away.
constexpr float kGiveUpFactor = 2;
// Once shooting, a soldier closes in again when the player gets this far past the attack range.
constexpr float kAttackSlack = 1.25f;
// The colour of the soldiers' tracers.
constexpr const char* kTracer = "#ffb27a";

bool IsOrIsInside(const SceneObject* object, const SceneObject* root) {
  for (; object; object = object->Parent())
    if (object == root) return true;
  return false;
}

}  // namespace

void SoldierAI::Start() {
  body_ = Object().GetComponent<CharacterController>();
  player_ = GetRuntime().FindWithTag("Player");
}

void SoldierAI::ApplyDamage(float amount) {
  if (state == SoldierState::Dead) return;
  health -= amount;
  if (state == SoldierState::Idle) {
    state = SoldierState::Alert;
    reactedAt_ = GetRuntime().Time().time + reactionTime;
  }
}

void SoldierAI::Update() {
  if (state == SoldierState::Dead) return;
  if (health <= 0) {
    Die();
    return;
  }
  if (!player_) player_ = GetRuntime().FindWithTag("Player");
  SceneObject* player = player_.Get();
  if (!player) return;
  distanceToPlayer = Vec3::Distance(player->Position(), Object().Position());
  // A frozen game (paused, ended) freezes the fight too.
  if (aiActive && GetRuntime().Time().deltaTime > 0) Think(*player);
}

void SoldierAI::Die() {
  // The order the mission relies on: kill statistics, coin award, then the tally.
  if (Statistics::instance) Statistics::instance->killingEnemies();
  if (ScoreScript::instance) ScoreScript::instance->NewRandomObject();
  if (EnemyLeft::instance) EnemyLeft::instance->myenemiesleft -= 1;
  Runtime& runtime = GetRuntime();
  if (minimapIcon) runtime.Destroy(*minimapIcon);
  state = SoldierState::Dead;
  for (const OperationBinding& call : std::vector<OperationBinding>(onDeath)) call.Fire();
  // Can no longer be hit and gets no more updates; the body lies where it fell.
  for (Collider* collider : Object().GetComponents<Collider>()) runtime.Destroy(*collider);
  SetEnabled(false);
}

void SoldierAI::Think(SceneObject& player) {
  const double now = GetRuntime().Time().time;
  const bool sees = distanceToPlayer <= noticeRange && SeesPlayer(player);
  switch (state) {
    case SoldierState::Idle:
      if (sees) {
        state = SoldierState::Alert;
        reactedAt_ = now + reactionTime;
      }
      break;
    case SoldierState::Alert:
      Face(player.Position());
      if (now + GameTime::kEpsilon >= reactedAt_) state = SoldierState::Chase;
      break;
    case SoldierState::Chase: {
      Face(player.Position());
      if (distanceToPlayer > noticeRange * kGiveUpFactor) {
        state = SoldierState::Idle;
        break;
      }
      if (distanceToPlayer <= attackRange && sees) {
        state = SoldierState::Attack;
        nextShotAt_ = now;
        break;
      }
      Vec3 toward = player.Position() - Object().Position();
      toward.y = 0;
      const float step = moveSpeed * GetRuntime().Time().deltaTime;
      if (body_) body_->Move(toward.Normalized() * step);
      break;
    }
    case SoldierState::Attack:
      Face(player.Position());
      if (distanceToPlayer > attackRange * kAttackSlack || !sees) {
        state = SoldierState::Chase;
        break;
      }
      if (now + GameTime::kEpsilon >= nextShotAt_) {
        nextShotAt_ = now + fireInterval;
        ShootAt(player);
      }
      break;
    case SoldierState::Dead:
      break;
  }
}

Vec3 SoldierAI::Eye() const {
  return Object().Position() + Vec3(0, eyeHeight, 0);
}

Vec3 SoldierAI::AimPoint(const SceneObject& player) const {
  return player.Position() + Vec3(0, kChestHeight, 0);
}

bool SoldierAI::SeesPlayer(SceneObject& player) const {
  const Vec3 direction = (AimPoint(player) - Eye()).Normalized();
  const Vec3 from = Eye() + direction * kMuzzleOffset;
  auto hit = GetRuntime().GetPhysics().Raycast(from, direction, noticeRange + 1);
  return hit && hit->collider && IsOrIsInside(&hit->collider->Object(), &player);
}

void SoldierAI::Face(const Vec3& point) {
  const Vec3 d = point - Object().Position();
  if (std::abs(d.x) < 1e-4f && std::abs(d.z) < 1e-4f) return;
  Vec3 angles = Object().LocalEulerAngles();
  angles.y = std::atan2(d.x, d.z) * 180.0f / std::numbers::pi_v<float>;
  Object().SetLocalEulerAngles(angles);
}

void SoldierAI::ShootAt(SceneObject& player) {
  Runtime& runtime = GetRuntime();
  if (fireSound) runtime.Audio().PlayOneShot(fireSound);
  const Vec3 direction = (AimPoint(player) - Eye()).Normalized();
  const Vec3 muzzle = Eye() + direction * kMuzzleOffset;
  Effects::MuzzleFlash(runtime, muzzle);
  auto hit = runtime.GetPhysics().Raycast(muzzle, direction, attackRange * kAttackSlack + 1);
  if (!hit || !hit->collider) {
    Effects::Tracer(runtime, muzzle, muzzle + direction * (attackRange * kAttackSlack), kTracer);
    return;
  }
  if (runtime.GetRandom().Range(0.0f, 1.0f) >= accuracy) {
    // A miss: the bullet passes close by.
    Effects::Tracer(runtime, muzzle, hit->point + Vec3(0, 0.6f, 0) + Object().Right() * 0.5f,
                    kTracer);
    return;
  }
  Effects::Tracer(runtime, muzzle, hit->point, kTracer);
  hit->collider->Object().SendMessage("DamageFrom", Eye());
  hit->collider->Object().SendMessage("ApplyDamage", shotDamage);
}

SP_DESCRIBE(SoldierAI, c) {
  c.Static("aiActive", &SoldierAI::aiActive);
  c.Field("health", &SoldierAI::health);
  c.Field("noticeRange", &SoldierAI::noticeRange);
  c.Field("attackRange", &SoldierAI::attackRange);
  c.Field("moveSpeed", &SoldierAI::moveSpeed);
  c.Field("reactionTime", &SoldierAI::reactionTime);
  c.Field("fireInterval", &SoldierAI::fireInterval);
  c.Field("shotDamage", &SoldierAI::shotDamage);
  c.Field("accuracy", &SoldierAI::accuracy);
  c.Field("eyeHeight", &SoldierAI::eyeHeight);
  c.Field("state", &SoldierAI::state);
  c.Field("distanceToPlayer", &SoldierAI::distanceToPlayer);
  c.Field("minimapIcon", &SoldierAI::minimapIcon);
  c.Field("fireSound", &SoldierAI::fireSound);
  c.Operation("ApplyDamage", &SoldierAI::ApplyDamage);
}

}  // namespace sp
