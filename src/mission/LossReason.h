#pragma once
// The line on the game-over panel that says why the mission was lost, read from the state of the
// mission at the moment the panel comes up: the bomb's blast, the player's death, the countdown
// at 0 (the car's or the timed run's), or the player in a game-over volume at the level's edge.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"

namespace sp {

class LossReason : public Component {
  SP_COMPONENT(LossReason)
 public:
  Handle<Text> line;

  static constexpr const char* kKilled = "Killed in action";
  static constexpr const char* kTimeRanOut = "Time ran out";
  static constexpr const char* kCarGotAway = "The car got away";
  static constexpr const char* kBlast = "Caught in the blast";
  static constexpr const char* kFellOff = "Fell off the map";

  // Shows the cause each time the panel comes up.
  void OnEnable() override;

  // The cause of a loss as the mission stands now; "" when none of the known ones holds.
  static std::string CauseNow(Runtime& runtime);
};

}  // namespace sp
