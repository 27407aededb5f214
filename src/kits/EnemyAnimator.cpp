/*
 * Chooses the model's pose once per frame from the soldier or guard on the same object, in a fixed
 * order: death, then a running flinch, then the soldier's state. Hurts are noticed by comparing
 * health with the previous frame, so the enemy classes need not report them. It runs in
 * LateUpdate, after the frame's Update calls.
 */
#include "kits/EnemyAnimator.h"

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/render/Poses.h"

namespace sp {

void EnemyAnimator::Start() {
  soldier_ = Object().GetComponent<SoldierAI>();
  guard_ = Object().GetComponent<EnemyDamage>();
  // Start from the real health, so that damage taken before the first LateUpdate still shows as a
  // flinch.
  lastHealth_ = Health();
  if (model) model->SetPose(poses::Idle);
}

float EnemyAnimator::Health() const {
  if (soldier_) return soldier_->health;
  if (guard_) return guard_->hitPoints;
  return 0;
}

bool EnemyAnimator::Dead() const {
  if (soldier_) return !soldier_->Alive();
  if (guard_) return !guard_->Alive();
  return false;
}

void EnemyAnimator::LateUpdate() {
  if (!model) return;
  if (Dead()) {
    model->SetPose(poses::Fall);
    // Disabling ends these updates, so no later pose replaces the fall.
    SetEnabled(false);  // the body lies still from now on
    return;
  }
  const double now = GetRuntime().Time().time;
  const float health = Health();
  if (health < lastHealth_) {
    // Restarting lets a second hurt replay the flinch and extend it: with 0.3 seconds, hurts at
    // 10.0 and 10.2 hold the pose until 10.5.
    model->RestartPose(poses::Hit);
    flinchUntil_ = now + flinchSeconds;
  }
  // Stored after healing too, so the next hurt is measured from the raised value.
  lastHealth_ = health;
  if (now < flinchUntil_) return;
  const char* pose = poses::Idle;
  if (soldier_) {
    switch (soldier_->state) {
      case SoldierState::Idle:
        pose = soldier_->Moving() ? poses::Walk : poses::Idle;
        break;
      case SoldierState::Chase:
      case SoldierState::Flank:
        pose = poses::Run;
        break;
      case SoldierState::Alert:
      case SoldierState::Attack:
      case SoldierState::Hold:
        pose = poses::Aim;
        break;
      case SoldierState::Cover:
        // Moving comes before crouching, so a soldier on his way to or from his spot runs;
        // standing still without crouching, he aims.
        pose = soldier_->Moving() ? poses::Run : soldier_->crouching ? poses::Crouch : poses::Aim;
        break;
      case SoldierState::Dead:
        break;
    }
  }
  model->SetPose(pose);
}

SP_DESCRIBE(EnemyAnimator, c) {
  c.Field("model", &EnemyAnimator::model);
  c.Field("flinchSeconds", &EnemyAnimator::flinchSeconds);
}

}  // namespace sp
