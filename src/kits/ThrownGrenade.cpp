#include "kits/ThrownGrenade.h"

#include <set>

#include "kits/Effects.h"
#include "kits/Hurtable.h"
#include "kits/SoldierSquad.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

// Where the blast spreads from: a little above the grenade lying on the ground.
constexpr float kBurstHeight = 0.3f;

}  // namespace

void ThrownGrenade::Start() {
  StartRoutine(Fuse());
}

void ThrownGrenade::Update() {
  // A puff of smoke every few frames of its flight draws its arc.
  const double now = GetRuntime().Time().time;
  if (thrownAt_ < 0) thrownAt_ = now;
  // Not in the thrower's face: the trail starts a moment after the throw.
  if (now - thrownAt_ > kTrailDelay && Object().Position().y > 0.15f && now >= nextPuffAt_) {
    nextPuffAt_ = now + kPuffSeconds;
    Effects::Trail(GetRuntime(), Object().Position());
  }
}

void ThrownGrenade::FixedUpdate() {
  if (Rigidbody* body = Object().GetComponent<Rigidbody>(); body && body->IsGrounded())
    body->drag = rollingDrag;
}

Routine ThrownGrenade::Fuse() {
  co_await Seconds(fuseTime);
  Explode();
}

void ThrownGrenade::Explode() {
  Runtime& runtime = GetRuntime();
  if (blastSound) runtime.Audio().PlayOneShot(blastSound);
  Effects::Blast(runtime, Object().Position(), blastRadius);
  SoldierSquad::Noise(Object().Position());
  // Each object is hurt once, however many colliders it has, and only when the blast reaches it:
  // a wall or a crate between them takes it.
  Physics& physics = runtime.GetPhysics();
  const Vec3 burst = Object().Position() + Vec3(0, kBurstHeight, 0);
  std::set<SceneObject*> hurt;
  for (Collider* collider : physics.OverlapSphere(Object().Position(), blastRadius)) {
    SceneObject* target = &collider->Object();
    if (target == &Object() || collider->isTrigger || hurt.contains(target)) continue;
    const Vec3 line = collider->WorldCenter() - burst;
    const auto first = physics.Raycast(burst, line, line.Length() + 0.5f, &Object());
    if (first && first->collider && &first->collider->Object() != target) continue;
    hurt.insert(target);
    Hurtable::Deal(*target, Hit(blastDamage, Object().Position()));
  }
  runtime.Destroy(Object());
}

SP_DESCRIBE(ThrownGrenade, c) {
  c.Field("fuseTime", &ThrownGrenade::fuseTime);
  c.Field("blastRadius", &ThrownGrenade::blastRadius);
  c.Field("blastDamage", &ThrownGrenade::blastDamage);
  c.Field("rollingDrag", &ThrownGrenade::rollingDrag);
  c.Field("blastSound", &ThrownGrenade::blastSound);
}

}  // namespace sp
