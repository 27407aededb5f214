/*
 * Builds the settings keys whose names follow a pattern, for levels, moved controls and control
 * positions, and lists them together with the fixed keys. The name tables are filled once, on
 * first use, and then kept, so that keys can refer to them. The lookups answer nullopt for a
 * level, control or axis without a key. All takes its family keys from these same lookups, so the
 * two agree.
 */
#include "profile/KeyCatalogue.h"

#include <string>

namespace sp::keys {

namespace {

constexpr int levelCount = LevelLadder::kLevelCount;
constexpr std::string_view axes = "XYZ";
constexpr std::string_view levelReachedMeaning =
    "1 = the player has advanced to this level with Next";
constexpr std::string_view customizedMeaning = "\"true\" = the player has moved this control";
constexpr std::string_view positionMeaning = "saved position of this control on one axis";

// The names of the family keys, made once; the keys' names point into them. Levels without a
// key have an empty name.
const std::array<std::string, levelCount + 1>& LevelReachedNames() {
  static const auto names = [] {
    std::array<std::string, levelCount + 1> result;
    for (int n = 1; n <= levelCount; ++n) {
      // The index is the level number, so entry 0 stays empty. A level outside any mode and the
      // first level of a mode have no key either.
      const int mode = LevelLadder::ModeOf(n);
      if (mode > 0 && n != LevelLadder::FirstOf(mode)) result[n] = "level" + std::to_string(n);
    }
    return result;
  }();
  return names;
}

const std::array<std::string, controlNames.size()>& CustomizedNames() {
  static const auto names = [] {
    std::array<std::string, controlNames.size()> result;
    for (std::size_t i = 0; i < result.size(); ++i)
      result[i] = "Customized" + std::to_string(i + 1);
    return result;
  }();
  return names;
}

const std::array<std::string, controlNames.size() * axes.size()>& PositionNames() {
  static const auto names = [] {
    std::array<std::string, controlNames.size() * axes.size()> result;
    for (std::size_t i = 0; i < result.size(); ++i) {
      // Each control has three entries in a row: i = 4 gives control 4 / 3 = 1 and axis 4 % 3 = 1,
      // which is Y.
      result[i] = std::string(controlNames[i / axes.size()]) + axes[i % axes.size()];
    }
    return result;
  }();
  return names;
}

template <typename T>
AnyKey Any(const SettingsKey<T>& key) {
  return {key.name, StoredValue(key.absent), key.meaning};
}

AnyKey Any(const StringKey& key) {
  return {key.name, StoredValue(std::string(key.absent)), key.meaning};
}

}  // namespace

std::optional<IntKey> LevelReached(int level) {
  // The range is tested first because the level then indexes the name table.
  if (level < 0 || level > levelCount || LevelReachedNames()[level].empty()) return std::nullopt;
  return IntKey{LevelReachedNames()[level], 0, levelReachedMeaning};
}

std::optional<StringKey> Customized(int controlNumber) {
  if (controlNumber < 1 || controlNumber > static_cast<int>(controlNames.size())) {
    return std::nullopt;
  }
  // Controls are numbered from 1, the table from 0.
  return StringKey{CustomizedNames()[controlNumber - 1], "", customizedMeaning};
}

std::optional<FloatKey> ControlPosition(std::string_view controlName, char axis) {
  // Only the capitals X, Y and Z match.
  std::size_t axisIndex = axes.find(axis);
  if (axisIndex == std::string_view::npos) return std::nullopt;
  for (std::size_t i = 0; i < controlNames.size(); ++i) {
    if (controlNames[i] == controlName) {
      // Must follow the layout of PositionNames: control index 1 with axis Z is entry 1 * 3 + 2 =
      // 5.
      return FloatKey{PositionNames()[i * axes.size() + axisIndex], 0.0f, positionMeaning};
    }
  }
  return std::nullopt;
}

const std::vector<AnyKey>& All() {
  static const std::vector<AnyKey> all = [] {
#define SP_LIST_SETTINGS_KEY(identifier, Type, name, absent, meaning) Any(identifier),
    // SP_SETTINGS_KEYS applies the macro to its keys, and each one becomes an element of this
    // initialiser list.
    std::vector<AnyKey> result{SP_SETTINGS_KEYS(SP_LIST_SETTINGS_KEY)};
#undef SP_LIST_SETTINGS_KEY
    for (int n = 0; n <= levelCount; ++n) {
      if (auto key = LevelReached(n)) result.push_back(Any(*key));
    }
    for (int n = 1; n <= static_cast<int>(controlNames.size()); ++n) {
      // n stays within the range that Customized accepts, so the optional is never empty here.
      result.push_back(Any(*Customized(n)));
    }
    for (std::string_view name : controlNames) {
      for (char axis : axes) result.push_back(Any(*ControlPosition(name, axis)));
    }
    return result;
  }();
  return all;
}

}  // namespace sp::keys
