#include "platform/navigation/NavMeshAgent.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/CharacterController.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

// Slower than this (metres per second) the crowd is only settling: the agent stands.
constexpr float kStill = 0.02f;
// Moving at less than this share of the speed the crowd asks for, the agent is held back.
constexpr float kHeld = 0.25f;
// Held back this long (seconds), it is stuck.
constexpr float kStuckAfter = 0.5f;

}  // namespace

NavMeshSurface* NavMeshAgent::Surface() {
  if (!surface_)
    for (SceneObject* o = Object().Parent(); o && !surface_; o = o->Parent())
      if (NavMeshSurface* s = o->GetComponent<NavMeshSurface>()) surface_ = *s;
  return surface_.Get();
}

bool NavMeshAgent::SetDestination(const Vec3& point) {
  NavMeshSurface* surface = Surface();
  if (!surface || !surface->Ready() || !IsActiveAndEnabled()) return false;
  if (index_ < 0) index_ = surface->Join(*this);
  if (index_ < 0) return false;
  const auto target = surface->Target(index_, point);
  if (!target) return false;
  // A new way is not held back yet: only what holds him on it from now on counts.
  if (destination_ != *target || !hasDestination_) stuckFor_ = 0;
  destination_ = *target;
  hasDestination_ = true;
  return true;
}

bool NavMeshAgent::Stuck() const {
  return hasDestination_ && stuckFor_ >= kStuckAfter;
}

void NavMeshAgent::Stop() {
  velocity_ = {};
  stuckFor_ = 0;
  hasDestination_ = false;
  // Standing, it leaves the crowd, which then costs only what moves; the others walk round its
  // body.
  if (NavMeshSurface* surface = surface_.Get(); surface && index_ >= 0) surface->Leave(index_);
  index_ = -1;
}

void NavMeshAgent::SetSpeed(float metresPerSecond) {
  if (speed == metresPerSecond) return;
  speed = metresPerSecond;
  if (NavMeshSurface* surface = surface_.Get(); surface && index_ >= 0)
    surface->Retune(index_, *this);
}

bool NavMeshAgent::Arrived() const {
  return !hasDestination_ || RemainingDistance() <= stoppingDistance;
}

float NavMeshAgent::RemainingDistance() const {
  if (!hasDestination_) return 0;
  const Vec3 at = Object().Position();
  return std::hypot(destination_.x - at.x, destination_.z - at.z);
}

void NavMeshAgent::Follow(const Vec3& crowdVelocity, float dt) {
  if (!body_) body_ = Object().GetComponent<CharacterController>();
  CharacterController* body = body_.Get();
  const bool still = crowdVelocity.Length() < kStill;
  if (still && (!body || body->IsGrounded())) {
    velocity_ = {};
    // Left standing short of the destination (the way there ends before it), it is held back
    // as much as by a body in the way.
    stuckFor_ = RemainingDistance() > stoppingDistance ? stuckFor_ + dt : 0;
    return;
  }
  const Vec3 before = Object().Position();
  Vec3 step = crowdVelocity * dt;
  if (body) {
    fallSpeed_ = body->IsGrounded() ? 0 : fallSpeed_ + gravity * dt;
    step.y = -fallSpeed_ * dt;
    body->Move(step);
  } else {
    Object().SetPosition(before + step);
  }
  const Vec3 after = Object().Position();
  velocity_ = Vec3{after.x - before.x, 0, after.z - before.z} / dt;
  // Held back by something the crowd does not know (a body in the way, a wall's corner).
  const bool held = velocity_.Length() < crowdVelocity.Length() * kHeld;
  stuckFor_ = held ? stuckFor_ + dt : 0;
}

void NavMeshAgent::OnDisable() {
  if (NavMeshSurface* surface = surface_.Get(); surface && index_ >= 0) surface->Leave(index_);
  index_ = -1;
  hasDestination_ = false;
  velocity_ = {};
}

SP_DESCRIBE(NavMeshAgent, c) {
  c.Field("speed", &NavMeshAgent::speed);
  c.Field("acceleration", &NavMeshAgent::acceleration);
  c.Field("radius", &NavMeshAgent::radius);
  c.Field("height", &NavMeshAgent::height);
  c.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
  c.Field("gravity", &NavMeshAgent::gravity);
  c.Operation("Stop", &NavMeshAgent::Stop);
}

}  // namespace sp
