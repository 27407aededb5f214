#pragma once
// The levels of the mission scene, read once at start from content/levels.json: one entry for
// each level of the ladder (LevelLadder), in order. The scene builder of "GamePlay" lays the
// level groups out from here.
#include <vector>

#include "mission/LevelData.h"
#include "platform/content/ContentFile.h"

namespace sp {

class LevelCatalogue {
 public:
  static constexpr const char* kFileName = "levels.json";

  // Parses and checks the file. On any error nothing is replaced: the levels read before stay.
  static bool Load(const ContentFile& file, ContentErrors& errors);
  static const std::vector<LevelData>& Levels();
  // Plays other levels than the file's, unchecked (benchmarks of fights larger than a level may
  // hold).
  static void Replace(std::vector<LevelData> levels);
  // The level with the most enemies (the first of them when several tie); nullptr when empty.
  static const LevelData* Busiest();
};

}  // namespace sp
