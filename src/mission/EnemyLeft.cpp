#include "mission/EnemyLeft.h"

#include <string>

#include "mission/GameManager.h"
#include "mission/MissionReports.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void EnemyLeft::Awake() {
  instance = this;
  MissionReports::ProvideTo(GetRuntime());
}

void EnemyLeft::Start() {
  myenemiesleft = enterTotalEnimes;
}

void EnemyLeft::Update() {
  if (myenemiesleft == 0 && !completionPending_) {
    completionPending_ = true;
    StartRoutine(CompleteLater());
  }
  // Two deaths in one frame can take the count below 0; it is shown as 0 and completes from the
  // next frame on.
  if (myenemiesleft <= 0) myenemiesleft = 0;
  if (!finalEnemyShowText) return;
  if (shownLeft_ != myenemiesleft || shownTotal_ != enterTotalEnimes || countText_.empty()) {
    shownLeft_ = myenemiesleft;
    shownTotal_ = enterTotalEnimes;
    countText_ = std::to_string(myenemiesleft) + "/" + std::to_string(enterTotalEnimes);
  }
  finalEnemyShowText->text = countText_;
}

void EnemyLeft::OnDisable() {
  completionPending_ = false;
}

Routine EnemyLeft::CompleteLater() {
  co_await Seconds(kCompletionDelay);
  // Cleared before the call, so with the count still at 0 the next Update starts another wait;
  // LevelComplete ignores the repeated call.
  completionPending_ = false;
  if (GameManager::instance) GameManager::instance->LevelComplete();
}

SP_DESCRIBE(EnemyLeft, c) {
  c.Static("instance", &EnemyLeft::instance);
  c.Field("enterTotalEnimes", &EnemyLeft::enterTotalEnimes);
  c.Field("finalEnemyShowText", &EnemyLeft::finalEnemyShowText);
  c.Field("myenemiesleft", &EnemyLeft::myenemiesleft);
}

}  // namespace sp
