#include "scenes/LevelSelectReadouts.h"

#include <string>

#include "mission/LevelCatalogue.h"
#include "platform/core/Log.h"
#include "selection/LevelBriefingCard.h"
#include "selection/LevelProgressMarks.h"

namespace sp {
namespace {

constexpr UiRect kCardArea{88, 490, 700, 210};  // over the chosen level's preview
constexpr float kCorner = 30;                   // the tiles' corner marks

// The icon of each level's mission type in the tile's upper left corner, the done mark in its
// upper right (the padlock takes the lower right).
void DecorateTiles(UiBuilder& ui, SceneObject& canvas, const LevelSelection& selection) {
  auto& progress = canvas.AddComponent<LevelProgressMarks>();
  const std::vector<LevelData>& levels = LevelCatalogue::Levels();
  for (std::size_t i = 0; i < selection.levels.size(); ++i) {
    Button* button = selection.levels[i].Get();
    if (!button || !button->Object().rect) continue;
    SceneObject& tile = button->Object();
    const UiRect& r = *tile.rect;
    if (i < levels.size()) {
      const int type = static_cast<int>(levels[i].mission) + 1;
      ui.Overlay(LevelSelectReadouts::kTypeChild, tile, {r.x + 4, r.y + 4, kCorner, kCorner},
                 std::string(LevelBriefingCard::kIconFamily) + " " + std::to_string(type));
    } else {
      ui.GetRuntime().GetLog().Write("LevelSelection: level " + std::to_string(i + 1) +
                                     " is not in the level catalogue; its tile shows no type");
    }
    progress.marks.push_back(ui.Overlay(LevelSelectReadouts::kDoneChild, tile,
                                        {r.x + r.width - kCorner - 4, r.y + 4, kCorner, kCorner},
                                        "level done", "white", false));
  }
}

void BuildCard(UiBuilder& ui, SceneObject& canvas, const LevelSelection& selection) {
  SceneObject& holder = ui.Object("LevelBriefing", canvas, kCardArea);
  auto& card = holder.AddComponent<LevelBriefingCard>();
  const float x = kCardArea.x, y = kCardArea.y;
  SceneObject& shown = ui.Object("Card", holder, kCardArea, false);
  card.card = shown;
  // Dark under the words, below the preview's title, so they read over its landscape.
  ui.Panel("Back", shown, {x + 10, y + 62, 680, 140}, "#0a0e14d0");
  card.icon = *ui.Overlay("TypeIcon", shown, {x + 20, y + 70, 48, 48}, "mission type 1")
                   .GetComponent<Image>();
  card.typeLine = ui.Label("TypeLine", shown, {x + 72, y + 68, 600, 34}, "", 26, "gold");
  card.goal = ui.Label("Goal", shown, {x + 76, y + 104, 604, 44}, "", 18, "white");
  card.briefing = ui.Label("BriefingText", shown, {x + 20, y + 152, 660, 46}, "", 17, "#c8d4e0");
  for (std::size_t i = 0; i < selection.levels.size(); ++i)
    if (Button* button = selection.levels[i].Get())
      button->AddClick(card, "ShowLevel", static_cast<int>(i) + 1);
  SceneObject* play = selection.startmission ? selection.startmission->Child("Play") : nullptr;
  if (Button* button = play ? play->GetComponent<Button>() : nullptr)
    button->AddClick(card, "Briefed");
  else
    ui.GetRuntime().GetLog().Write("LevelSelection: no Play button to start a briefed mission");
}

}  // namespace

void LevelSelectReadouts::Build(UiBuilder& ui, SceneObject& canvas, LevelSelection& selection) {
  DecorateTiles(ui, canvas, selection);
  BuildCard(ui, canvas, selection);
}

}  // namespace sp
