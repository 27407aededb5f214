#pragma once
// The mission screens' texts from content/missions.json: the two sliding sub-panels of each
// mode's missions panel in the main menu (how long a slide takes, and what each panel says) and
// the briefing of every level, with the objective type it was written for.
#include <string>
#include <vector>

#include "mission/Mission.h"
#include "platform/content/ContentFile.h"

namespace sp {

struct MissionContent {
  static constexpr const char* kFile = "missions.json";
  // The mode panels of the main menu, in mode order.
  static constexpr const char* kModePanels[] = {"EliteMissionPanel", "RoyaleBattlePanel",
                                                "CombatFieldPanel"};

  struct Mode {
    std::string panel;       // the mode panel it belongs to
    std::string operation;   // the first sub-panel: what the mode is about
    std::string fieldNotes;  // the second sub-panel: advice for its missions
  };
  struct Briefing {
    int level = 0;
    Mission mission = Mission::Mission1;  // the objective type the text was written for
    std::string text;
  };

  float slideSeconds = 0;           // a sub-panel's slide in or out
  std::vector<Mode> modes;          // one per mode panel, in the order of kModePanels
  std::vector<Briefing> briefings;  // level n at position n - 1

  // The briefing texts, level n at position n - 1.
  std::vector<std::string> BriefingTexts() const;

  // The data read at start (empty before the content was loaded).
  static const MissionContent& Get();
  // Parses the file; every bad entry is reported and nothing is kept from a bad file.
  static bool Load(const ContentFile& file, ContentErrors& errors);
};

}  // namespace sp
