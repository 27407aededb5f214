#include "selection/MissionUI.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "profile/Preferences.h"

namespace sp {

void MissionUI::Start() {
  const int level = Preferences::Instance(GetRuntime().Store()).Level();
  std::string briefing;
  if (level >= 1 && static_cast<std::size_t>(level) <= missions.size())
    briefing = missions[static_cast<std::size_t>(level) - 1];
  else
    GetRuntime().GetLog().Write("MissionUI: there is no briefing for level " +
                                std::to_string(level) + "; the briefing stays empty");
  if (level == briefedLevel && panelMission) panelMission->SetActive(false);
  if (txtMission)
    txtMission->text = briefing;
  else
    GetRuntime().GetLog().Write("MissionUI: no txtMission is set; the briefing is not shown");
}

void MissionUI::btnOpenBriefing() {
  if (panelMission) panelMission->SetActive(true);
}

void MissionUI::btnCloseBriefing() {
  if (panelMission) panelMission->SetActive(false);
}

SP_DESCRIBE(MissionUI, c) {
  c.Field("txtMission", &MissionUI::txtMission);
  c.Field("panelMission", &MissionUI::panelMission);
  c.Field("missions", &MissionUI::missions);
  c.Static("briefedLevel", &MissionUI::briefedLevel);
  c.Operation("btnOpenBriefing", &MissionUI::btnOpenBriefing);
  c.Operation("btnCloseBriefing", &MissionUI::btnCloseBriefing);
}

}  // namespace sp
