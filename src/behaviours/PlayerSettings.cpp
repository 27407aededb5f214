#include "behaviours/PlayerSettings.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "profile/KeyCatalogue.h"

namespace sp {
namespace {

void SetShown(const Handle<SceneObject>& object, bool shown) {
  if (SceneObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const Handle<Text>& text, const std::string& value) {
  if (Text* t = text.Get()) t->text = value;
}

std::string Percent(float volume) {
  return std::to_string(static_cast<int>(std::lround(volume * 100))) + "%";
}

std::string Switch(const char* name, bool on) {
  return std::string(name) + (on ? ": On" : ": Off");
}

// The slider covers sensitivities from the lowest to the highest in even steps of doubling.
const float kSensitivitySpan =
    std::log(PlayerOptions::kMaxLookSensitivity / PlayerOptions::kMinLookSensitivity);

}  // namespace

float PlayerSettings::SliderOfSensitivity(float sensitivity) {
  return std::log(sensitivity / PlayerOptions::kMinLookSensitivity) / kSensitivitySpan;
}

float PlayerSettings::SensitivityOfSlider(float position) {
  return PlayerOptions::kMinLookSensitivity * std::exp(position * kSensitivitySpan);
}

void PlayerSettings::Show(const PlayerOptions& o) {
  if (SettingSlider* s = lookSensitivity.Get()) s->SetValue(SliderOfSensitivity(o.lookSensitivity));
  if (SettingSlider* s = musicVolume.Get()) s->SetValue(o.musicVolume);
  if (SettingSlider* s = effectsVolume.Get()) s->SetValue(o.effectsVolume);
  char times[16];
  std::snprintf(times, sizeof times, "%.2fx", static_cast<double>(o.lookSensitivity));
  SetText(lookSensitivityText, times);
  SetText(musicVolumeText, Percent(o.musicVolume));
  SetText(effectsVolumeText, Percent(o.effectsVolume));
  SetText(invertLookText, Switch("Invert look", o.invertLook));
  SetText(aimHelpText, Switch("Aim help", o.aimHelp));
  SetText(autoFireText, Switch("Auto-fire", o.autoFire));
}

void PlayerSettings::Update() {
  Show(options_.Get(GetRuntime().Store()));
}

void PlayerSettings::Open() {
  SetShown(settingPanel, false);
  SetShown(page, true);
  Update();
}

void PlayerSettings::Close() {
  SetShown(page, false);
  SetShown(settingPanel, true);
}

void PlayerSettings::LookSensitivitySlide() {
  if (!lookSensitivity) return;
  // Two decimals are all the page shows, and all a player can feel.
  const float exact = SensitivityOfSlider(lookSensitivity->value);
  Write(GetRuntime().Store(), keys::lookSensitivity, std::round(exact * 100) / 100);
  Update();
}

void PlayerSettings::MusicVolumeSlide() {
  if (!musicVolume) return;
  Write(GetRuntime().Store(), keys::musicVolume, std::round(musicVolume->value * 100) / 100);
  Update();
}

void PlayerSettings::EffectsVolumeSlide() {
  if (!effectsVolume) return;
  Write(GetRuntime().Store(), keys::effectsVolume, std::round(effectsVolume->value * 100) / 100);
  Update();
}

void PlayerSettings::InvertLookSwitch() {
  SettingsStore& store = GetRuntime().Store();
  Write(store, keys::invertLook, options_.Get(store).invertLook ? 0 : 1);
  Update();
}

void PlayerSettings::AimHelpSwitch() {
  SettingsStore& store = GetRuntime().Store();
  Write(store, keys::aimHelp, options_.Get(store).aimHelp ? 0 : 1);
  Update();
}

void PlayerSettings::AutoFireSwitch() {
  SettingsStore& store = GetRuntime().Store();
  Write(store, keys::autoFire, options_.Get(store).autoFire ? 0 : 1);
  Update();
}

SP_DESCRIBE(PlayerSettings, c) {
  c.Operation("Open", &PlayerSettings::Open);
  c.Operation("Close", &PlayerSettings::Close);
  c.Operation("LookSensitivitySlide", &PlayerSettings::LookSensitivitySlide);
  c.Operation("MusicVolumeSlide", &PlayerSettings::MusicVolumeSlide);
  c.Operation("EffectsVolumeSlide", &PlayerSettings::EffectsVolumeSlide);
  c.Operation("InvertLookSwitch", &PlayerSettings::InvertLookSwitch);
  c.Operation("AimHelpSwitch", &PlayerSettings::AimHelpSwitch);
  c.Operation("AutoFireSwitch", &PlayerSettings::AutoFireSwitch);
  c.Field("page", &PlayerSettings::page);
  c.Field("settingPanel", &PlayerSettings::settingPanel);
  c.Field("lookSensitivity", &PlayerSettings::lookSensitivity);
  c.Field("musicVolume", &PlayerSettings::musicVolume);
  c.Field("effectsVolume", &PlayerSettings::effectsVolume);
  c.Field("lookSensitivityText", &PlayerSettings::lookSensitivityText);
  c.Field("musicVolumeText", &PlayerSettings::musicVolumeText);
  c.Field("effectsVolumeText", &PlayerSettings::effectsVolumeText);
  c.Field("invertLookText", &PlayerSettings::invertLookText);
  c.Field("aimHelpText", &PlayerSettings::aimHelpText);
  c.Field("autoFireText", &PlayerSettings::autoFireText);
}

}  // namespace sp
