#include "mission/objectives/PlayerFollower.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

// A distance as the log shows it: up to six significant digits.
std::string Decimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

void PlayerFollower::Start() {
  controller = Object().GetComponent<CharacterController>();
  model_ = Object().GetComponent<MeshRenderer>();
  Pose(Idle);
}

void PlayerFollower::Pose(const std::string& clip) {
  if (model_) model_->SetPose(clip);
}

void PlayerFollower::TurnTowards(const Vec3& target, float blend) {
  Vec3 look = target - Object().Position();
  look.y = 0;
  if (look.Length() < 1e-6f) return;
  const float current = Object().EulerAngles().y;
  const float wanted = std::atan2(look.x, look.z) * kDegrees;
  // The shorter way round.
  const float turn = std::remainder(wanted - current, 360.0f);
  Object().SetEulerAngles({0, current + turn * std::clamp(blend, 0.0f, 1.0f), 0});
}

void PlayerFollower::FixedUpdate() {
  if (!targetPlayer) return;
  Runtime& runtime = GetRuntime();
  Log& log = runtime.GetLog();
  const float dt = runtime.Time().fixedDeltaTime;
  const Vec3 target = targetPlayer->Position();
  const float d = Vec3::Distance(target, Object().Position());
  log.Write("Distance: " + Decimal(d));

  if (d <= static_cast<float>(followRange) && d > kStopDistance && !isNear) {
    TurnTowards(target, dt * kTurnRate);
    log.Write("InSide Outer IF");
    if (controller && controller->IsGrounded()) {
      log.Write("Inside Inner IF");
      moveDirection = Object().Forward() * 10.0f * maxForwardSpeed;
    }
    moveDirection.y -= gravity * dt;
    if (controller) controller->Move(moveDirection * dt);
    Pose(Walk);
  } else if (d <= kNearDistance) {
    isNear = true;
    Pose(Idle);
  }
}

SP_DESCRIBE(PlayerFollower, c) {
  c.Field("controller", &PlayerFollower::controller);
  c.Field("moveDirection", &PlayerFollower::moveDirection);
  c.Field("maxForwardSpeed", &PlayerFollower::maxForwardSpeed);
  c.Field("gravity", &PlayerFollower::gravity);
  c.Field("Idle", &PlayerFollower::Idle);
  c.Field("Walk", &PlayerFollower::Walk);
  c.Field("targetPlayer", &PlayerFollower::targetPlayer);
  c.Field("followRange", &PlayerFollower::followRange);
  c.Field("isNear", &PlayerFollower::isNear);
}

}  // namespace sp
