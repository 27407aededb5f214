#include "mission/LossReason.h"

#include <cmath>

#include "kits/PlayerHealth.h"
#include "mission/gameover.h"
#include "mission/objectives/MissionAI.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

// A trigger reports the player as his capsule touches it, before his middle is inside.
constexpr float kTouchReach = 1.5f;

// Whether the player stands in one of the shown game-over volumes.
bool InGameOverVolume(Runtime& runtime, const SceneObject& player) {
  const Vec3 at = player.Position();
  for (Component* component : runtime.AllComponents()) {
    if (&component->GetClass() != &gameover::Class()) continue;
    const SceneObject& zone = component->Object();
    if (!zone.ActiveInHierarchy()) continue;
    const auto* box = zone.GetComponent<BoxCollider>();
    if (!box) continue;
    const Vec3 centre = box->WorldCenter(), half = box->WorldHalfExtents();
    if (std::abs(at.x - centre.x) <= half.x + kTouchReach &&
        std::abs(at.z - centre.z) <= half.z + kTouchReach)
      return true;
  }
  return false;
}

}  // namespace

std::string LossReason::CauseNow(Runtime& runtime) {
  const MissionAI* objective = runtime.FindObjectOfType<MissionAI>();
  if (objective && objective->pnBlood && objective->pnBlood->ActiveInHierarchy()) return kBlast;
  SceneObject* player = runtime.FindWithTag("Player");
  if (const PlayerHealth* health = player ? player->GetComponent<PlayerHealth>() : nullptr;
      health && health->hitPoints <= PlayerHealth::kDeathThreshold)
    return kKilled;
  if (objective && objective->timer <= 0) {
    if (objective->mission == Mission::Mission2) return kCarGotAway;
    if (objective->mission == Mission::Mission4) return kTimeRanOut;
  }
  if (player && InGameOverVolume(runtime, *player)) return kFellOff;
  return "";
}

void LossReason::OnEnable() {
  const std::string cause = CauseNow(GetRuntime());
  if (cause.empty())
    GetRuntime().GetLog().Write("LossReason: the mission was lost for none of the known causes");
  if (line) line->text = cause;
}

SP_DESCRIBE(LossReason, c) {
  c.Field("line", &LossReason::line);
}

}  // namespace sp
