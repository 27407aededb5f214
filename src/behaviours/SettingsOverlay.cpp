/*
 * Switches the settings overlay by setting the active flags of its scene objects; no state is kept
 * here beyond those flags.
 */
#include "behaviours/SettingsOverlay.h"

namespace sp {
namespace {

// A handle that yields no object is skipped, so a scene may leave out a panel or the music.
void SetShown(const Handle<SceneObject>& object, bool shown) {
  if (SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void SettingsOverlay::SoundOn() {
  SetShown(Music, true);
}

void SettingsOverlay::SoundOff() {
  SetShown(Music, false);
}

void SettingsOverlay::CustomizationOn() {
  SetShown(settingPanel, false);
  SetShown(customizationPanel, true);
}

void SettingsOverlay::CustomizationSave() {
  ClickSound();
  SetShown(settingPanel, true);
  SetShown(customizationPanel, false);
}

void SettingsOverlay::ShowSettings() {
  SetShown(settingPanel, true);
}

void SettingsOverlay::HideSettings() {
  SetShown(settingPanel, false);
  SetShown(customizationPanel, false);
}

}  // namespace sp
