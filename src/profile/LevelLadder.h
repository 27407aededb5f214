#pragma once
// The ladder of levels the player climbs: 30 numbered levels (from 1) in three mission modes of
// ten, levels 1-10, 11-20 and 21-30. The settings keys, the level-select screen, the mission and
// the menu take the count and the modes from here, and content/levels.json must describe
// exactly these levels.
namespace sp {

class LevelLadder {
 public:
  static constexpr int kLevelCount = 30;
  static constexpr int kModeCount = 3;
  static constexpr int kLevelsPerMode = kLevelCount / kModeCount;

  static constexpr bool Contains(int level) { return level >= 1 && level <= kLevelCount; }
  // The mode of `level`: 0 (levels 1-10), 1 (11-20) or 2 (21-30); -1 for a level outside.
  static constexpr int ModeOf(int level) {
    return Contains(level) ? (level - 1) / kLevelsPerMode : -1;
  }
  // The first level of `mode`.
  static constexpr int FirstOf(int mode) { return mode * kLevelsPerMode + 1; }
};

}  // namespace sp
