#include "scenes/PlayerSettingsPage.h"

#include "behaviours/PlayerSettings.h"
#include "controls/LayoutReset.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/GraphicsButton.h"

namespace sp {
namespace {

constexpr UiRect kScreen{0, 0, UiRect::kReferenceWidth, UiRect::kReferenceHeight};
constexpr UiRect kPage{240, 60, 800, 600};
constexpr float kLeft = 280, kTrackLeft = 600, kTrackWidth = 300;

// A slider row: its name, the track with its knob, and the value's text beside it.
SettingSlider& Slider(UiBuilder& ui, SceneObject& page, const std::string& name, float top,
                      const std::string& title, Handle<Text>& valueText) {
  ui.Label(name + "Title", page, {kLeft, top, 300, 50}, title, 28);
  SceneObject& track = ui.Panel(name, page, {kTrackLeft, top + 5, kTrackWidth, 40}, "#2a3340");
  ui.Panel(name + "Line", track, {kTrackLeft, top + 22, kTrackWidth, 6}, "silver")
      .GetComponent<Image>()
      ->raycastTarget = false;
  SceneObject& knob = ui.Panel(name + "Knob", track, {kTrackLeft - 12, top + 5, 24, 40}, "white");
  knob.GetComponent<Image>()->raycastTarget = false;
  auto& slider = track.AddComponent<SettingSlider>();
  slider.knob = knob;
  valueText = ui.Label(name + "Value", page, {kTrackLeft + kTrackWidth + 20, top, 110, 50}, "", 28);
  return slider;
}

// A switch: a button whose text says the setting and whether it is on.
Handle<Text> Switch(UiBuilder& ui, SceneObject& page, const std::string& name, UiRect rect,
                    PlayerSettings& settings, const std::string& operation) {
  Button& button = ui.Press(name, page, rect, "");
  button.AddClick(settings, operation);
  return ui.Label("Text", button.Object(), rect, "", 28);
}

}  // namespace

void PlayerSettingsPage::Build(UiBuilder& ui, SceneObject& canvas, SceneObject& settingPanel,
                               UiRect openButton, const std::string& label) {
  // Its own canvas, over the scene's dialogs (and under the ads and the toast).
  SceneObject& layer = ui.Object("PlayerSettingsCanvas", canvas, kScreen);
  layer.AddComponent<Canvas>().sortingOrder = 1;
  SceneObject& page = ui.Panel("PlayerSettingsPanel", layer, kPage, "#141c26", false);
  auto& settings = page.AddComponent<PlayerSettings>();
  settings.page = page;
  settings.settingPanel = settingPanel;
  ui.Press("PlayerSettingsButton", settingPanel, openButton, label).AddClick(settings, "Open");
  ui.Label("Title", page, {kPage.x, 70, kPage.width, 50}, "Options", 36);

  SettingSlider& look =
      Slider(ui, page, "LookSensitivity", 140, "Look sensitivity", settings.lookSensitivityText);
  look.onChange.push_back({Handle<Component>(&settings), "LookSensitivitySlide", {}});
  settings.lookSensitivity = look;
  settings.invertLookText =
      Switch(ui, page, "InvertLook", {kLeft, 205, 340, 56}, settings, "InvertLookSwitch");
  settings.aimHelpText =
      Switch(ui, page, "AimHelp", {kLeft + 380, 205, 340, 56}, settings, "AimHelpSwitch");
  settings.autoFireText =
      Switch(ui, page, "AutoFire", {kLeft + 380, 275, 340, 56}, settings, "AutoFireSwitch");
  SettingSlider& music =
      Slider(ui, page, "MusicVolume", 345, "Music volume", settings.musicVolumeText);
  music.onChange.push_back({Handle<Component>(&settings), "MusicVolumeSlide", {}});
  settings.musicVolume = music;
  SettingSlider& effects =
      Slider(ui, page, "EffectsVolume", 405, "Effects volume", settings.effectsVolumeText);
  effects.onChange.push_back({Handle<Component>(&settings), "EffectsVolumeSlide", {}});
  settings.effectsVolume = effects;
  GraphicsButton::Build(ui, page, {kLeft, 470, 340, 56});
  ui.Press("Back", page, {540, 580, 200, 56}, "Back").AddClick(settings, "Close");
}

void PlayerSettingsPage::AddDefaultLayoutButton(UiBuilder& ui, SceneObject& editor, UiRect rect) {
  auto& reset = editor.AddComponent<LayoutReset>();
  ui.Press("DefaultLayoutButton", editor, rect, "Default layout").AddClick(reset, "DefaultLayout");
}

}  // namespace sp
