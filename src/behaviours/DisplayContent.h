#pragma once
// The main menu's displays from content/displays.json: how fast the gun and the character
// displays spin on their own between swipes.
#include "platform/content/ContentFile.h"

namespace sp {

struct DisplayContent {
  static constexpr const char* kFile = "displays.json";
  static constexpr float kFastestSpin = 720;  // degrees per second, either way

  float gunSpeedRotator = 0;
  float characterSpeedRotator = 0;

  // The data read at start (no spin before the content was loaded).
  static const DisplayContent& Get();
  static bool Load(const ContentFile& file, ContentErrors& errors);
};

}  // namespace sp
