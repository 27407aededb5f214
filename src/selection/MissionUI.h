#pragma once
// The mission briefing: when the mission starts it puts the briefing of the profile's current
// level into its text, and two buttons show and hide the briefing panel. The panel is up when
// the mission starts, unless the player read that level's briefing on the level-select screen
// and started it from there.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace sp {

class MissionUI : public Component {
  SP_COMPONENT(MissionUI)
 public:
  Handle<Text> txtMission;            // receives the briefing
  Handle<SceneObject> panelMission;   // the briefing panel
  std::vector<std::string> missions;  // the briefing of level n at position n - 1
  // The level whose briefing the level-select screen showed when its Play was tapped; 0: none.
  static inline int briefedLevel = 0;

  void Start() override;

  void btnOpenBriefing();
  void btnCloseBriefing();
};

}  // namespace sp
