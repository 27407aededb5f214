#pragma once
// The player's settings page, opened from the settings panel of the menu and of the mission: the
// look sensitivity (a slider from 0.25x to 4x, even steps of doubling along it), invert look, the
// aim help and its auto-fire (switches), and the music and effects volumes (sliders from silent
// to full). Every change goes into the store at once, each value under its own key; the page
// shows what the store holds while it is open.
#include <string>

#include "behaviours/SettingSlider.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "profile/WatchedOptions.h"

namespace sp {

class PlayerSettings : public Component {
  SP_COMPONENT(PlayerSettings)
 public:
  Handle<SceneObject> page;
  Handle<SceneObject> settingPanel;  // where the page opens from, and goes back to
  Handle<SettingSlider> lookSensitivity, musicVolume, effectsVolume;
  Handle<Text> lookSensitivityText, musicVolumeText, effectsVolumeText;
  Handle<Text> invertLookText, aimHelpText, autoFireText;  // on their switches

  void Update() override;
  // From the settings panel to the page and back.
  void Open();
  void Close();
  // The sliders' changes.
  void LookSensitivitySlide();
  void MusicVolumeSlide();
  void EffectsVolumeSlide();
  // The switches.
  void InvertLookSwitch();
  void AimHelpSwitch();
  void AutoFireSwitch();

  // The slider position of a look sensitivity, and back.
  static float SliderOfSensitivity(float sensitivity);
  static float SensitivityOfSlider(float position);

 private:
  // Puts the store's values on the sliders and the texts.
  void Show(const PlayerOptions& options);

  WatchedOptions options_;
};

}  // namespace sp
