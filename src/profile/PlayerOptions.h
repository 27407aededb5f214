#pragma once
// The player's own settings from the settings page, as the store holds them, each kept within its
// range: a file edited by hand may hold anything, and the game plays on with the nearest sound
// value.
#include "platform/store/SettingsStore.h"

namespace sp {

struct PlayerOptions {
  static constexpr float kMinLookSensitivity = 0.25f;
  static constexpr float kMaxLookSensitivity = 4.0f;

  float lookSensitivity = 1;  // times the look's own speed
  bool invertLook = false;
  bool aimHelp = true;
  bool autoFire = false;
  float musicVolume = 1;  // 0 (silent) to 1
  float effectsVolume = 1;

  static PlayerOptions Read(const SettingsStore& store);
};

}  // namespace sp
