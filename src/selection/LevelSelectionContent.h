#pragma once
// The level-select screen's data from content/level_selection.json: whether locked levels show
// their own lock pictures, the common lock picture, the per-level pictures that exist ("" for a
// level without one), the names of the three mission modes shown over the rows of buttons, and
// how long the start-mission panel takes to rise into place the first time a level is chosen.
#include <string>
#include <vector>

#include "platform/content/ContentFile.h"
#include "platform/ui/Sprite.h"

namespace sp {

struct LevelSelectionContent {
  static constexpr const char* kFile = "level_selection.json";

  bool multipleLocks = false;
  Sprite lockSprite;
  std::vector<Sprite> multipleLockSprite;  // level n at position n - 1, at most 30
  std::vector<std::string> modes;          // levels 1-10, 11-20, 21-30
  float startPanelSeconds = 0.35f;
  static constexpr double kLongestStartPanel = 2;

  // The data read at start (empty before the content was loaded).
  static const LevelSelectionContent& Get();
  // Parses the file; every bad entry is reported and nothing is kept from a bad file.
  static bool Load(const ContentFile& file, ContentErrors& errors);
};

}  // namespace sp
