#pragma once
// The planted bomb's clock on the HUD: from planting until the moment the blast catches whoever
// is still too close, the whole seconds left and how far the player is from the bomb against the
// distance that is safe (red inside it, green outside).
#include "mission/objectives/MissionAI.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace sp {

class BombCountdown : public Component {
  SP_COMPONENT(BombCountdown)
 public:
  int secondsLeft = 0;  // whole seconds to the blast's check; the full fuse at planting
  float distance = 0;   // metres from the player to the bomb
  bool safe = false;    // the player is far enough from the bomb
  Handle<SceneObject> player;
  Handle<SceneObject> panel;  // shown from planting to the check
  Handle<Text> secondsText;
  Handle<Text> distanceText;

  // From planting to the check that decides the mission.
  static constexpr double kSeconds = MissionAI::kBombFuse + MissionAI::kBlastToCheck;

  void Update() override;

 private:
  // The bomb mission's controller of the level being played, or nullptr.
  MissionAI* Objective();
  void Show(bool shown);
  void Refresh(double elapsed);

  Handle<MissionAI> objective_;
  bool planted_ = false;
  double plantedAt_ = 0;
  Handle<SceneObject> place_;  // where the bomb lies
};

}  // namespace sp
