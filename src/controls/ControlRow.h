#pragma once
// One row of the control table: an on-screen control of the mission HUD, the settings keys that
// hold its position as the player left it, and how its editor and loader are named.
#include <array>
#include <string>
#include <string_view>

#include "profile/SettingsKey.h"

namespace sp {

struct ControlRow {
  std::string_view name;             // "Fire", "Jump", ...: also the loader's reference field
  int number = 0;                    // the number in the flag key: Fire 1 ... Gernade 11
  StringKey flag;                    // "Customized<number>": "true" once the player moved it
  std::array<FloatKey, 3> position;  // "<name>X", "<name>Y", "<name>Z"
  bool loaderLogsFlag = true;        // the loader writes the flag to the log when it applies it
  std::string editorClass;           // "<name>_Drag"
  std::string loaderClass;           // "<name>_Drop"
};

}  // namespace sp
