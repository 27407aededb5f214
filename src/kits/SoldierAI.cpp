#include "kits/SoldierAI.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "kits/Effects.h"
#include "kits/Hurtable.h"
#include "kits/KitReports.h"
#include "kits/SoldierSquad.h"
#include "kits/SoldierTuning.h"
#include "platform/core/Runtime.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

constexpr float kChestHeight = 1.2f;
// Seconds between two looks for the player, and the spread that keeps a squad from all looking
// in the same frame.
constexpr double kLookInterval = 0.2;
// Seconds between two looks of a soldier holding where he stands, waiting his turn to close in.
constexpr double kHoldLookInterval = 0.5;
constexpr int kLookPhases = 5;
// Once firing, he closes in again when the player gets this far past the attack range.
constexpr float kAttackSlack = 1.25f;
// A player out of sight this long is looked for where he was last seen.
constexpr double kLostAfter = 1.0;
// Closer than this he fights where he stands.
constexpr float kPointBlank = 3;
// How far a soldier runs for cover, and how much nearer each cover must be while closing in.
constexpr float kCoverRun = 9;
constexpr float kCoverRunClosingIn = 16;
constexpr float kCloserBy = 6;
// Seconds between two looks for cover on the run.
constexpr double kCoverLookInterval = 1.5;
// A flank: how long he tries, and the turns round the player's place he tries it at.
constexpr double kFlankTime = 10;
constexpr float kFlankTurns[] = {70, -70, 110, -110};
// A chase follows the player's place again once it moved this far, and ends this near it.
constexpr float kRepath = 1.5f;
constexpr float kNearEnough = 2.5f;
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
// A turn smaller than this (degrees) is not worth making.
constexpr float kFacingSlack = 0.05f;
// Where his shots start, ahead of his eyes, and the colour of their tracers.
constexpr float kMuzzleOffset = 0.8f;
constexpr const char* kTracer = "#ffb27a";

}  // namespace

SoldierAI::SoldierAI() {
  SoldierTuning::Get().ApplyTo(*this);
}

void SoldierAI::Start() {
  body_ = Object().GetComponent<CharacterController>();
  legs_ = Object().GetComponent<NavMeshAgent>();
  hitBox_ = Object().GetComponent<SphereCollider>();
  if (hitBox_) standingBodyHeight_ = hitBox_->center.y;
  player_ = GetRuntime().FindWithTag("Player");
  post_ = Object().Position();
  lastKnown = post_;
  // His place in the squad spreads the squad's looks over the frames; the first look is at once.
  if (SoldierSquad* squad = Squad()) lookPhase_ = squad->Join(*this) % kLookPhases;
  nextLookAt_ = 0;
}

SoldierSquad* SoldierAI::Squad() {
  if (!squad_)
    for (SceneObject* o = Object().Parent(); o && !squad_; o = o->Parent())
      if (SoldierSquad* s = o->GetComponent<SoldierSquad>()) squad_ = *s;
  return squad_.Get();
}

void SoldierAI::OnDisable() {
  if (SoldierSquad* squad = squad_.Get()) {
    squad->LeaveCover(*this);
    squad->StopAdvancing(*this);
  }
  cover_ = nullptr;
}

bool SoldierAI::Moving() const {
  return legs_ && legs_->Velocity().Length() > 0.3f;
}

float SoldierAI::HitChance(float distance) const {
  if (distance <= accuracyNearRange) return accuracyNear;
  if (distance >= accuracyFarRange || accuracyFarRange <= accuracyNearRange) return accuracyFar;
  const float t = (distance - accuracyNearRange) / (accuracyFarRange - accuracyNearRange);
  return accuracyNear + (accuracyFar - accuracyNear) * t;
}

void SoldierAI::TakeHit(const Hit& hit) {
  if (state == SoldierState::Dead) return;
  health -= hit.amount;
  // The shot gives the shooter away; a blast, whose thrower is not named, the player.
  const Vec3 shooter = hit.by ? hit.by->Position() : player_ ? player_->Position() : lastKnown;
  if (state == SoldierState::Idle) {
    Notice(shooter, aiActive);
  } else if (!seesPlayer) {
    lastKnown = shooter;
  }
}

void SoldierAI::Hear(const Vec3& where) {
  if (!aiActive || !Alive()) return;
  if (state == SoldierState::Idle)
    Notice(where, true);
  else if (!seesPlayer)
    lastKnown = where;
}

void SoldierAI::Warn(const Vec3& where) {
  if (!aiActive || !Alive() || state != SoldierState::Idle) return;
  Notice(where, false);
}

void SoldierAI::Notice(const Vec3& where, bool shout) {
  state = SoldierState::Alert;
  reactedAt_ = GetRuntime().Time().time + reactionTime;
  lastKnown = where;
  Halt();
  if (shout)
    if (SoldierSquad* squad = Squad()) squad->Shout(*this, where);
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
  if (aiActive && GetRuntime().Time().deltaTime > 0) Think(*player, GetRuntime().Time().time);
}

void SoldierAI::Die() {
  Runtime& runtime = GetRuntime();
  if (KitReports* reports = runtime.Service<KitReports>()) reports->EnemyDown(true);
  if (minimapIcon) runtime.Destroy(*minimapIcon);
  state = SoldierState::Dead;
  Halt();
  if (SoldierSquad* squad = squad_.Get()) {
    squad->LeaveCover(*this);
    squad->StopAdvancing(*this);
  }
  cover_ = nullptr;
  for (const OperationBinding& call : std::vector<OperationBinding>(onDeath)) call.Fire();
  // Can no longer be hit, stands in nobody's way and gets no more updates; the body lies where
  // it fell.
  for (Collider* collider : Object().GetComponents<Collider>()) runtime.Destroy(*collider);
  if (legs_) legs_->SetEnabled(false);
  if (body_) body_->SetEnabled(false);
  SetEnabled(false);
}

void SoldierAI::Look(SceneObject& player, double now, bool force) {
  if (!force && now + GameTime::kEpsilon < nextLookAt_) return;
  const bool first = nextLookAt_ == 0;
  const double interval = state == SoldierState::Hold ? kHoldLookInterval : kLookInterval;
  nextLookAt_ = now + interval * (first ? 1 + static_cast<double>(lookPhase_) / kLookPhases : 1);
  seesPlayer = false;
  inRange_ = distanceToPlayer <= attackRange;
  if (distanceToPlayer > noticeRange) return;
  // Unaware, he sees only what is in front of him.
  if (!Aware() && sightAngle < 360) {
    Vec3 toward = player.Position() - Object().Position();
    toward.y = 0;
    Vec3 facing = Object().Forward();
    facing.y = 0;
    const float cosine = toward.Normalized().Dot(facing.Normalized());
    if (toward.Length() > 0.5f && cosine < std::cos(sightAngle / 2 / kDegrees)) return;
  }
  const Vec3 eye = Eye();
  const Vec3 line = Target(player) - eye;
  const auto hit = GetRuntime().GetPhysics().Raycast(eye, line, line.Length() + 1, &Object());
  if (!hit || !hit->collider || !hit->collider->Object().IsInside(player)) return;
  seesPlayer = true;
  lastKnown = player.Position();
  lastSeenAt_ = now;
}

void SoldierAI::Think(SceneObject& player, double now) {
  // Coming within range is worth a look at once: he stops where he can fire.
  const bool enteredRange = !inRange_ && distanceToPlayer <= attackRange;
  Look(player, now, enteredRange && Aware());
  switch (state) {
    case SoldierState::Idle:
      if (seesPlayer) {
        Notice(player.Position(), false);
        Face(lastKnown);
      } else {
        Patrol();
      }
      break;
    case SoldierState::Alert:
      Face(lastKnown);
      if (now + GameTime::kEpsilon >= reactedAt_) Decide(now);
      break;
    case SoldierState::Chase:
      Chase(now);
      break;
    case SoldierState::Attack:
      Attack(player, now);
      break;
    case SoldierState::Cover:
      InCover(now);
      if (state == SoldierState::Cover && peeking_ && seesPlayer) Fire(player, now);
      break;
    case SoldierState::Flank:
      Flank(now);
      break;
    case SoldierState::Hold:
      Hold(player, now);
      break;
    case SoldierState::Dead:
      break;
  }
  // At his firing spot, or no longer closing in: his place passes on.
  if (advancing_ && !ClosingIn())
    if (SoldierSquad* squad = squad_.Get()) squad->StopAdvancing(*this);
}

bool SoldierAI::ClosingIn() const {
  return state == SoldierState::Chase || state == SoldierState::Flank ||
         (state == SoldierState::Cover && closingIn_);
}

bool SoldierAI::MayAdvance() {
  SoldierSquad* squad = Squad();
  return !squad || squad->MayAdvance(*this);
}

void SoldierAI::Decide(double now) {
  const float toPlayer = Vec3::FlatDistance(Object().Position(), lastKnown);
  if (seesPlayer && toPlayer <= attackRange) {
    if (toPlayer > kPointBlank && TakeCover(now, false)) return;
    state = SoldierState::Attack;
    Halt();
    Crouch(false);
    nextShotAt_ = std::max(nextShotAt_, now);
    return;
  }
  // Out of reach or out of sight: closer, from cover to cover when he can, once his squad lets
  // him; until then he holds where he stands.
  if (!MayAdvance()) {
    state = SoldierState::Hold;
    Halt();
    Crouch(false);
    return;
  }
  if (toPlayer > attackRange && TakeCover(now, true)) return;
  state = SoldierState::Chase;
  Crouch(false);
  RunTo(lastKnown, moveSpeed);
}

bool SoldierAI::TakeCover(double now, bool closingIn) {
  SoldierSquad* squad = Squad();
  if (!squad) return false;
  SoldierSquad::CoverWish wish;
  wish.threat = lastKnown;
  const float toThreat = Vec3::FlatDistance(Object().Position(), lastKnown);
  if (closingIn) {
    wish.furthest = kCoverRunClosingIn;
    wish.nearest = attackRange * 0.5f;
    wish.farthest = toThreat;
    wish.closerThan = toThreat - kCloserBy;
    wish.preferred = attackRange * 0.8f;
  } else {
    wish.furthest = kCoverRun;
    wish.nearest = kPointBlank + 1;
    wish.farthest = attackRange + 2;
    wish.preferred = attackRange * 0.75f;
  }
  CoverSpot* spot = squad->TakeCover(*this, wish);
  if (!spot) return false;
  cover_ = spot;
  closingIn_ = closingIn;
  peeking_ = false;
  state = SoldierState::Cover;
  Crouch(false);
  RunTo(spot->position, moveSpeed);
  phaseUntil_ = now;
  return true;
}

void SoldierAI::Patrol() {
  if (route.empty() || !legs_) return;
  // The route's points in turn, then back to his post.
  const std::size_t stops = route.size() + 1;
  routeStep_ %= stops;
  const SceneObject* stop = routeStep_ < route.size() ? route[routeStep_].Get() : nullptr;
  const Vec3 target = stop ? stop->Position() : post_;
  if (!legs_->HasDestination()) {
    if (!legs_->SetDestination(target)) {
      routeStep_ = (routeStep_ + 1) % stops;
      return;
    }
    legs_->SetSpeed(walkSpeed);
  }
  FaceWhereGoing();
  if (legs_->Arrived()) {
    legs_->Stop();
    routeStep_ = (routeStep_ + 1) % stops;
  }
}

void SoldierAI::Chase(double now) {
  if (!legs_) return;
  if (seesPlayer && distanceToPlayer <= attackRange) {
    Decide(now);
    return;
  }
  // Out of reach, he looks now and then for cover on the way in.
  if (now + GameTime::kEpsilon >= nextCoverLookAt_) {
    nextCoverLookAt_ = now + kCoverLookInterval;
    if (Vec3::FlatDistance(Object().Position(), lastKnown) > attackRange && TakeCover(now, true))
      return;
  }
  if (!legs_->HasDestination() || Vec3::FlatDistance(legs_->Destination(), lastKnown) > kRepath)
    RunTo(lastKnown, moveSpeed);
  FaceWhereGoing();
  // Where the player was, or as near as he gets, and no sign of him: he goes round to find him.
  if ((legs_->RemainingDistance() < kNearEnough || legs_->Stuck()) && !seesPlayer) StartFlank(now);
}

void SoldierAI::Attack(SceneObject& player, double now) {
  Face(seesPlayer ? player.Position() : lastKnown);
  if (distanceToPlayer > attackRange * kAttackSlack) {
    Decide(now);
    return;
  }
  if (!seesPlayer) {
    // The player hides: wait a moment, then go round him.
    if (now - lastSeenAt_ >= kLostAfter && MayAdvance()) StartFlank(now);
    return;
  }
  Fire(player, now);
}

void SoldierAI::Hold(SceneObject& player, double now) {
  Face(seesPlayer ? player.Position() : lastKnown);
  // His turn to close in, or the player within his reach: he fights as the others do.
  if (advancing_ || (seesPlayer && distanceToPlayer <= attackRange)) {
    Decide(now);
    return;
  }
  if (seesPlayer) Fire(player, now);
}

void SoldierAI::InCover(double now) {
  if (!cover_) {
    Decide(now);
    return;
  }
  const bool atPeek = peeking_ && !cover_->low;
  const Vec3 goal = atPeek ? cover_->peek : cover_->position;
  // On his way there; held back short of it, he makes do with where he stands.
  if (legs_ && legs_->HasDestination() && !legs_->Arrived() && !legs_->Stuck()) {
    if (peeking_ || Vec3::FlatDistance(Object().Position(), goal) > 1.5f)
      FaceWhereGoing();
    else
      Face(lastKnown);
    return;
  }
  if (legs_ && legs_->HasDestination()) legs_->Stop();
  Face(lastKnown);
  if (now + GameTime::kEpsilon < phaseUntil_) return;
  if (!peeking_) {
    // Up and out to fire.
    peeking_ = true;
    Crouch(false);
    phaseUntil_ = now + peekTime;
    if (!cover_->low) RunTo(cover_->peek, moveSpeed);
    if (SceneObject* player = player_.Get()) Look(*player, now, true);
    return;
  }
  // Back down; then, with what the peek showed, stay, move on, or go round.
  peeking_ = false;
  phaseUntil_ = now + hideTime;
  const float toPlayer = Vec3::FlatDistance(Object().Position(), lastKnown);
  Vec3 toward = lastKnown - cover_->position;
  toward.y = 0;
  const bool outflanked = cover_->away.Dot(toward.Normalized()) > -0.2f;
  if (toPlayer <= kPointBlank || outflanked) {
    Decide(now);
    return;
  }
  if ((closingIn_ || toPlayer > attackRange) && MayAdvance()) {
    if (TakeCover(now, true)) return;
    if (toPlayer > attackRange) {
      state = SoldierState::Chase;
      RunTo(lastKnown, moveSpeed);
      return;
    }
  }
  // Where he fights from, or kept there by his squad until his turn to close in.
  closingIn_ = false;
  if (now - lastSeenAt_ >= flankAfter && MayAdvance()) {
    StartFlank(now);
    return;
  }
  Crouch(cover_->low);
  if (!cover_->low) RunTo(cover_->position, moveSpeed);
}

void SoldierAI::StartFlank(double now) {
  if (SoldierSquad* squad = squad_.Get()) squad->LeaveCover(*this);
  cover_ = nullptr;
  Crouch(false);
  NavMeshSurface* surface = legs_ ? legs_->Surface() : nullptr;
  if (!surface || !surface->Ready()) {
    state = SoldierState::Chase;
    RunTo(lastKnown, moveSpeed);
    return;
  }
  // A place beside the player's, round to one side, from where he can see it.
  Vec3 from = Object().Position() - lastKnown;
  from.y = 0;
  if (from.Length() < 0.1f) from = Object().Forward() * -1.0f;
  const float reach = std::clamp(from.Length(), 6.0f, attackRange * 0.8f);
  const Vec3 back = from.Normalized();
  std::optional<Vec3> chosen, fallback;
  for (float turn : kFlankTurns) {
    const float a = turn / kDegrees;
    const Vec3 way{back.x * std::cos(a) + back.z * std::sin(a), 0,
                   -back.x * std::sin(a) + back.z * std::cos(a)};
    const auto spot = surface->ClosestPoint(lastKnown + way * reach, 2);
    if (!spot) continue;
    if (!fallback) fallback = spot;
    const Vec3 eye = *spot + Vec3(0, eyeHeight, 0);
    const Vec3 line = lastKnown + Vec3(0, kChestHeight, 0) - eye;
    const auto hit = GetRuntime().GetPhysics().Raycast(eye, line, line.Length(), &Object());
    if (!hit || (player_ && hit->collider && hit->collider->Object().IsInside(*player_.Get()))) {
      chosen = spot;
      break;
    }
  }
  if (!chosen) chosen = fallback;
  if (!chosen) {
    state = SoldierState::Chase;
    RunTo(lastKnown, moveSpeed);
    return;
  }
  state = SoldierState::Flank;
  phaseUntil_ = now + kFlankTime;
  RunTo(*chosen, moveSpeed);
}

void SoldierAI::Flank(double now) {
  FaceWhereGoing();
  const bool arrived = !legs_ || legs_->Arrived() || legs_->Stuck();
  if ((seesPlayer && distanceToPlayer <= attackRange) || arrived ||
      now + GameTime::kEpsilon >= phaseUntil_) {
    // Round the player and still no sign of him: he lets a comrade try before he goes again.
    if (!seesPlayer)
      if (SoldierSquad* squad = squad_.Get()) squad->StopAdvancing(*this);
    Decide(now);
  }
}

void SoldierAI::RunTo(const Vec3& point, float speed) {
  if (!legs_) return;
  legs_->SetSpeed(speed);
  legs_->SetDestination(point);
}

void SoldierAI::Halt() {
  if (legs_) legs_->Stop();
}

void SoldierAI::Crouch(bool down) {
  if (crouching == down) return;
  crouching = down;
  if (!hitBox_) return;
  hitBox_->center.y = down ? crouchBodyHeight : standingBodyHeight_;
  GetRuntime().GetPhysics().Refresh(*hitBox_);
}

void SoldierAI::Face(const Vec3& point) {
  const Vec3 d = point - Object().Position();
  if (std::abs(d.x) < 1e-4f && std::abs(d.z) < 1e-4f) return;
  Vec3 angles = Object().LocalEulerAngles();
  const float heading = std::atan2(d.x, d.z) * kDegrees;
  if (std::abs(angles.y - heading) < kFacingSlack) return;
  angles.y = heading;
  Object().SetLocalEulerAngles(angles);
}

void SoldierAI::FaceWhereGoing() {
  if (!legs_) return;
  const Vec3 v = legs_->Velocity();
  if (v.Length() > 0.3f) Face(Object().Position() + v);
}

Vec3 SoldierAI::Eye() const {
  return Object().Position() + Vec3(0, crouching ? crouchEyeHeight : eyeHeight, 0);
}

// Where he aims: the middle of the player's body (lower when the player crouches).
Vec3 SoldierAI::Target(const SceneObject& player) const {
  if (const auto* body = player.GetComponent<SphereCollider>()) return body->WorldCenter();
  return player.Position() + Vec3(0, kChestHeight, 0);
}

void SoldierAI::Fire(SceneObject& player, double now) {
  if (now + GameTime::kEpsilon < nextShotAt_) return;
  Runtime& runtime = GetRuntime();
  const Vec3 eye = Eye();
  const Vec3 line = Target(player) - eye;
  // What lies first on the line takes the shot: the player, or the cover he hides behind. With a
  // comrade in the way he holds his fire.
  auto hit = runtime.GetPhysics().Raycast(eye, line, line.Length() + 1, &Object());
  if (hit && hit->collider && hit->collider->Object().GetComponent<SoldierAI>()) return;
  nextShotAt_ = now + fireInterval;
  if (fireSound) runtime.Audio().PlayOneShot(fireSound);
  const Vec3 direction = line.Normalized();
  const Vec3 muzzle = eye + direction * kMuzzleOffset;
  Effects::MuzzleFlash(runtime, muzzle);
  if (!hit || !hit->collider) {
    Effects::Tracer(runtime, muzzle, eye + direction * (line.Length() + 1), kTracer);
    return;
  }
  if (runtime.GetRandom().Range(0.0f, 1.0f) >= HitChance(line.Length())) {
    // A miss: the bullet passes close by.
    Effects::Tracer(runtime, muzzle, hit->point + Vec3(0, 0.6f, 0) + Object().Right() * 0.5f,
                    kTracer);
    return;
  }
  Effects::Tracer(runtime, muzzle, hit->point, kTracer);
  Hurtable::Deal(hit->collider->Object(), Hit(shotDamage, eye, &Object()));
}

SP_DESCRIBE(SoldierAI, c) {
  c.Static("aiActive", &SoldierAI::aiActive);
  c.Field("health", &SoldierAI::health);
  c.Field("noticeRange", &SoldierAI::noticeRange);
  c.Field("sightAngle", &SoldierAI::sightAngle);
  c.Field("hearingRange", &SoldierAI::hearingRange);
  c.Field("alertRange", &SoldierAI::alertRange);
  c.Field("attackRange", &SoldierAI::attackRange);
  c.Field("moveSpeed", &SoldierAI::moveSpeed);
  c.Field("walkSpeed", &SoldierAI::walkSpeed);
  c.Field("reactionTime", &SoldierAI::reactionTime);
  c.Field("fireInterval", &SoldierAI::fireInterval);
  c.Field("shotDamage", &SoldierAI::shotDamage);
  c.Field("accuracyNear", &SoldierAI::accuracyNear);
  c.Field("accuracyNearRange", &SoldierAI::accuracyNearRange);
  c.Field("accuracyFar", &SoldierAI::accuracyFar);
  c.Field("accuracyFarRange", &SoldierAI::accuracyFarRange);
  c.Field("hideTime", &SoldierAI::hideTime);
  c.Field("peekTime", &SoldierAI::peekTime);
  c.Field("flankAfter", &SoldierAI::flankAfter);
  c.Field("eyeHeight", &SoldierAI::eyeHeight);
  c.Field("crouchEyeHeight", &SoldierAI::crouchEyeHeight);
  c.Field("crouchBodyHeight", &SoldierAI::crouchBodyHeight);
  c.Field("state", &SoldierAI::state);
  c.Field("distanceToPlayer", &SoldierAI::distanceToPlayer);
  c.Field("crouching", &SoldierAI::crouching);
  c.Field("seesPlayer", &SoldierAI::seesPlayer);
  c.Field("lastKnown", &SoldierAI::lastKnown);
  c.Field("route", &SoldierAI::route);
  c.Field("minimapIcon", &SoldierAI::minimapIcon);
  c.Field("fireSound", &SoldierAI::fireSound);
}

}  // namespace sp
