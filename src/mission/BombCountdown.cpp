#include "mission/BombCountdown.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "mission/GameManager.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

constexpr const char* kInside = "#ff4a3a";
constexpr const char* kOutside = "#52e06a";

}  // namespace

MissionAI* BombCountdown::Objective() {
  if (!objective_ || !objective_->Object().ActiveInHierarchy()) {
    objective_ = GetRuntime().FindObjectOfType<MissionAI>();
    planted_ = false;
  }
  return objective_ && objective_->mission == Mission::Mission5 ? objective_.Get() : nullptr;
}

void BombCountdown::Show(bool shown) {
  if (panel && panel->ActiveSelf() != shown) panel->SetActive(shown);
}

void BombCountdown::Update() {
  MissionAI* objective = Objective();
  const GameManager* flow = GameManager::instance.Get();
  const bool ended = flow && (flow->isCompleted || flow->isOver);
  if (!objective || !objective->once || ended) {
    Show(false);
    return;
  }
  const double now = GetRuntime().Time().time;
  if (!planted_) {
    planted_ = true;
    plantedAt_ = now;
    place_ = GetRuntime().Find(MissionAI::kBombPlace);
  }
  const double elapsed = now - plantedAt_;
  if (elapsed >= kSeconds - 1e-6) {
    secondsLeft = 0;
    Show(false);
    return;
  }
  Refresh(elapsed);
  Show(true);
}

void BombCountdown::Refresh(double elapsed) {
  secondsLeft = static_cast<int>(std::ceil(kSeconds - elapsed - 1e-6));
  if (place_ && player) distance = Vec3::Distance(player->Position(), place_->Position());
  safe = distance >= MissionAI::kSafeDistance;
  if (secondsText) {
    const std::string text = std::to_string(secondsLeft);
    if (secondsText->text != text) secondsText->text = text;
  }
  if (distanceText) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f m  (safe at %d m)", static_cast<double>(distance),
                  static_cast<int>(MissionAI::kSafeDistance));
    distanceText->text = text;
    distanceText->color = safe ? kOutside : kInside;
  }
}

SP_DESCRIBE(BombCountdown, c) {
  c.Field("secondsLeft", &BombCountdown::secondsLeft);
  c.Field("distance", &BombCountdown::distance);
  c.Field("safe", &BombCountdown::safe);
  c.Field("player", &BombCountdown::player);
  c.Field("panel", &BombCountdown::panel);
  c.Field("secondsText", &BombCountdown::secondsText);
  c.Field("distanceText", &BombCountdown::distanceText);
}

}  // namespace sp
