#pragma once
// The mission briefing: when the mission starts it puts the briefing of the profile's current
// level into its text, and two buttons show and hide the briefing panel.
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

  void Start() override;

  void btnOpenBriefing();
  void btnCloseBriefing();
};

}  // namespace sp
