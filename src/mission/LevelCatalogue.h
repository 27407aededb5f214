#pragma once
// The 30 levels of the mission scene, read once at start from content/levels.json. The scene
// builder of "GamePlay" lays the level groups out from here.
#include <vector>

#include "mission/LevelData.h"
#include "platform/content/ContentFile.h"

namespace sp {

class LevelCatalogue {
 public:
  static constexpr const char* kFileName = "levels.json";
  // Three modes of ten levels.
  static constexpr int kLevelCount = 30;

  // Parses and checks the file. On any error nothing is replaced: the levels read before stay.
  static bool Load(const ContentFile& file, ContentErrors& errors);
  static const std::vector<LevelData>& Levels();
  // The level with the most enemies (the first of them when several tie); nullptr when empty.
  static const LevelData* Busiest();
};

}  // namespace sp
