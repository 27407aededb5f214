#include "selection/LevelBriefingCard.h"

#include <algorithm>
#include <string>

#include "mission/LevelCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "selection/MissionContent.h"
#include "selection/MissionTypeContent.h"
#include "selection/MissionUI.h"

namespace sp {

void LevelBriefingCard::ShowLevel(int levelNum) {
  const std::vector<LevelData>& levels = LevelCatalogue::Levels();
  const auto found = std::find_if(levels.begin(), levels.end(),
                                  [levelNum](const LevelData& l) { return l.number == levelNum; });
  if (found == levels.end()) {
    GetRuntime().GetLog().Write("LevelBriefingCard: no level " + std::to_string(levelNum) +
                                " to brief");
    return;
  }
  level = levelNum;
  const MissionTypeContent::Type& type = MissionTypeContent::Get().Of(found->mission);
  const std::vector<MissionContent::Briefing>& briefings = MissionContent::Get().briefings;
  const auto index = static_cast<std::size_t>(levelNum - 1);
  if (icon)
    icon->sprite.name =
        std::string(kIconFamily) + " " + std::to_string(static_cast<int>(found->mission) + 1);
  if (typeLine) typeLine->text = type.line;
  if (goal) goal->text = type.goal;
  if (briefing) briefing->text = index < briefings.size() ? briefings[index].text : "";
  if (card) card->SetActive(true);
}

void LevelBriefingCard::Briefed() {
  MissionUI::briefedLevel = level;
}

SP_DESCRIBE(LevelBriefingCard, c) {
  c.Field("card", &LevelBriefingCard::card);
  c.Field("icon", &LevelBriefingCard::icon);
  c.Field("typeLine", &LevelBriefingCard::typeLine);
  c.Field("goal", &LevelBriefingCard::goal);
  c.Field("briefing", &LevelBriefingCard::briefing);
  c.Field("level", &LevelBriefingCard::level);
  c.Operation("ShowLevel", &LevelBriefingCard::ShowLevel);
  c.Operation("Briefed", &LevelBriefingCard::Briefed);
}

}  // namespace sp
