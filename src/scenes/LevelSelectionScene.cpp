// The scene "LevelSelection": the level-select screen on the 1280 x 720 reference screen. Three
// rows of ten level buttons, one row per mission mode, each button with its "lock" picture in a
// corner; below them the mission preview of the chosen level and the start-mission panel with
// Play; the back button in the top left corner. Later children draw over earlier ones.
#include <string>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "scenes/SceneCatalogue.h"
#include "selection/LevelSelection.h"
#include "selection/LevelSelectionContent.h"

namespace sp {
namespace {

constexpr int kLevelsPerMode = 10;
constexpr float kGridLeft = 88;
constexpr float kGridTop = 112;
constexpr float kButtonSize = 96;
constexpr float kColumnStep = 112;  // button plus gap
constexpr float kRowStep = 124;
constexpr UiRect kPreviewArea{88, 490, 700, 210};
constexpr UiRect kStartPanel{820, 490, 372, 210};

SceneObject& UiObject(Runtime& runtime, const std::string& name, SceneObject& parent, UiRect rect,
                      bool shown = true) {
  SceneObject& object = runtime.CreateObject(name, &parent);
  object.rect = rect;
  object.SetActive(shown);
  return object;
}

Image& AddImage(SceneObject& object, const std::string& sprite, const std::string& color) {
  Image& image = object.AddComponent<Image>();
  image.sprite.name = sprite;
  image.color = color;
  return image;
}

Text& Label(Runtime& runtime, const std::string& name, SceneObject& parent, UiRect rect,
            const std::string& text, int fontSize) {
  Text& label = UiObject(runtime, name, parent, rect).AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  return label;
}

Button& Press(Runtime& runtime, const std::string& name, SceneObject& parent, UiRect rect,
              const std::string& label) {
  SceneObject& object = UiObject(runtime, name, parent, rect);
  AddImage(object, "", "steelblue");
  Button& button = object.AddComponent<Button>();
  button.label = label;
  return button;
}

std::string ModeName(const LevelSelectionContent& content, int mode) {
  return static_cast<std::size_t>(mode) < content.modes.size() ? content.modes[mode] : "";
}

void BuildLevelSelection(Runtime& runtime) {
  const LevelSelectionContent& content = LevelSelectionContent::Get();
  SceneObject& canvas = runtime.CreateObject("Canvas");
  canvas.rect = UiRect{0, 0, UiRect::kReferenceWidth, UiRect::kReferenceHeight};
  canvas.AddComponent<Canvas>();
  AddImage(canvas, "", "#1d2733");
  LevelSelection& selection = canvas.AddComponent<LevelSelection>();
  selection.multipleLocks = content.multipleLocks;
  selection.lockSprite = content.lockSprite;
  selection.multipleLockSprite = content.multipleLockSprite;

  Label(runtime, "Title", canvas, {440, 16, 400, 50}, "Select Level", 36);
  Press(runtime, "Back", canvas, {20, 16, 120, 50}, "Back").AddClick(selection, "btn_back");

  SceneObject& grid = UiObject(runtime, "Levels", canvas, {0, 80, 1280, 400});
  for (int mode = 0; mode < LevelSelection::kLevelCount / kLevelsPerMode; ++mode) {
    const float top = kGridTop + mode * kRowStep;
    Label(runtime, "Mode" + std::to_string(mode + 1), grid, {kGridLeft, top - 32, 600, 30},
          ModeName(content, mode), 24);
    for (int column = 0; column < kLevelsPerMode; ++column) {
      const int level = mode * kLevelsPerMode + column + 1;
      const float left = kGridLeft + column * kColumnStep;
      Button& button = Press(runtime, "Level" + std::to_string(level), grid,
                             {left, top, kButtonSize, kButtonSize}, std::to_string(level));
      button.AddClick(selection, "btnSelectLevel", level);
      SceneObject& lock = UiObject(runtime, LevelSelection::kLockChild, button.Object(),
                                   {left + 58, top + 58, 34, 34});
      AddImage(lock, content.lockSprite.name, "dimgray");
      selection.levels.push_back(button);
    }
  }

  SceneObject& previews = UiObject(runtime, "MissionsSelection", canvas, kPreviewArea);
  for (int level = 1; level <= LevelSelection::kLevelCount; ++level) {
    SceneObject& preview =
        UiObject(runtime, "Mission" + std::to_string(level), previews, kPreviewArea, false);
    AddImage(preview, "mission preview " + std::to_string(level), "#34495e");
    Label(runtime, "Title", preview,
          {kPreviewArea.x + 20, kPreviewArea.y + 20, kPreviewArea.width - 40, 40},
          ModeName(content, (level - 1) / kLevelsPerMode) + " - Level " + std::to_string(level),
          28);
    selection.MissionsSelection.push_back(preview);
  }

  SceneObject& start = UiObject(runtime, "StartMission", canvas, kStartPanel, false);
  AddImage(start, "start mission", "#2c3e50");
  start.AddComponent<Animator>();
  Label(runtime, "Prompt", start, {kStartPanel.x + 20, kStartPanel.y + 20, 332, 40},
        "Start the mission", 28);
  Press(runtime, "Play", start, {kStartPanel.x + 66, kStartPanel.y + 110, 240, 70}, "Play")
      .AddClick(selection, "playbutton");
  selection.startmission = start;
}

}  // namespace

SP_SCENE("LevelSelection", BuildLevelSelection)

}  // namespace sp
