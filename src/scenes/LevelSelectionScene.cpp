// The scene "LevelSelection": the level-select screen on the 1280 x 720 reference screen. Three
// rows of ten level buttons, one row per mission mode, each button with its "lock" picture in a
// corner; below them the mission preview of the chosen level and the start-mission panel with
// Play; the back button in the top left corner. Later children draw over earlier ones.
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/media/Animation.h"
#include "platform/media/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/LevelLadder.h"
#include "scenes/LevelSelectReadouts.h"
#include "scenes/UiBuilder.h"
#include "selection/LevelSelection.h"
#include "selection/LevelSelectionContent.h"

namespace sp {
namespace {

constexpr float kGridLeft = 88;
constexpr float kGridTop = 112;
constexpr float kButtonSize = 96;
constexpr float kColumnStep = 112;  // button plus gap
constexpr float kRowStep = 130;
constexpr UiRect kPreviewArea{88, 490, 700, 210};
constexpr UiRect kStartPanel{820, 490, 372, 210};

std::string ModeName(const LevelSelectionContent& content, int mode) {
  return static_cast<std::size_t>(mode) < content.modes.size() ? content.modes[mode] : "";
}

void BuildLevelSelection(Runtime& runtime) {
  const LevelSelectionContent& content = LevelSelectionContent::Get();
  UiBuilder ui(runtime, "#3b6ea5");
  SceneObject& canvas = ui.ScreenCanvas();
  canvas.AddComponent<Image>().sprite.name = "level back";
  LevelSelection& selection = canvas.AddComponent<LevelSelection>();
  selection.multipleLocks = content.multipleLocks;
  selection.lockSprite = content.lockSprite;
  selection.multipleLockSprite = content.multipleLockSprite;

  ui.Label("Title", canvas, {440, 16, 400, 50}, "Select Level", 36);
  ui.Press("Back", canvas, {20, 16, 120, 50}, "Back").AddClick(selection, "btn_back");

  SceneObject& grid = ui.Object("Levels", canvas, {0, 80, 1280, 400});
  for (int mode = 0; mode < LevelLadder::kModeCount; ++mode) {
    const float top = kGridTop + mode * kRowStep;
    ui.Label("Mode" + std::to_string(mode + 1), grid,
             {kGridLeft, top - 32,
              LevelLadder::kLevelsPerMode * kColumnStep - (kColumnStep - kButtonSize), 30},
             ModeName(content, mode), 24);
    for (int column = 0; column < LevelLadder::kLevelsPerMode; ++column) {
      const int level = LevelLadder::FirstOf(mode) + column;
      const float left = kGridLeft + column * kColumnStep;
      // A tile shows its mode's landscape and its level's number; a locked one is greyed and
      // carries a padlock.
      const UiRect tile{left, top, kButtonSize, kButtonSize};
      Button& button = ui.Icon("Level" + std::to_string(level), grid, tile,
                               "mode tile " + std::to_string(mode + 1), "");
      button.AddClick(selection, "btnSelectLevel", level);
      ui.Label("Number", button.Object(), tile, std::to_string(level), 40);
      ui.Overlay(LevelSelection::kLockChild, button.Object(), {left + 58, top + 58, 34, 34},
                 content.lockSprite.name);
      selection.levels.push_back(button);
    }
  }

  SceneObject& previews = ui.Object("MissionsSelection", canvas, kPreviewArea);
  for (int level = 1; level <= LevelLadder::kLevelCount; ++level) {
    SceneObject& preview =
        ui.Picture("Mission" + std::to_string(level), previews, kPreviewArea,
                   "mode preview " + std::to_string(LevelLadder::ModeOf(level) + 1), false);
    ui.Label(
        "Title", preview, {kPreviewArea.x + 20, kPreviewArea.y + 20, kPreviewArea.width - 40, 40},
        ModeName(content, LevelLadder::ModeOf(level)) + " - Level " + std::to_string(level), 28);
    selection.MissionsSelection.push_back(preview);
  }

  SceneObject& start = ui.Picture("StartMission", canvas, kStartPanel, "start mission", false);
  start.AddComponent<Animator>();
  // It rises and fades in the first time a level is chosen.
  auto& rise = start.AddComponent<Animation>();
  const float t = content.startPanelSeconds;
  rise.AddClip({"Rise", t, false, {}, {{0, 0}, {t, 1}}, {{0, 0, 60}, {t, 0, 0}}});
  rise.playAutomatically = "Rise";
  ui.Label("Prompt", start, {kStartPanel.x + 20, kStartPanel.y + 20, 332, 40}, "Start the mission",
           28);
  ui.Press("Play", start, {kStartPanel.x + 66, kStartPanel.y + 110, 240, 70}, "Play")
      .AddClick(selection, "playbutton");
  selection.startmission = start;
  LevelSelectReadouts::Build(ui, canvas, selection);
}

}  // namespace

SP_SCENE("LevelSelection", BuildLevelSelection)

}  // namespace sp
