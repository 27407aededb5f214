#include "mission/LevelCatalogue.h"
#include "platform/content/ContentCatalogue.h"
#include "profile/LevelLadder.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace sp {
namespace {

using nlohmann::json;

std::vector<LevelData>& Storage() {
  static std::vector<LevelData> levels;
  return levels;
}

// Reports every key of `object` that is not in `known`, so a misspelt key is not silently lost.
void CheckKeys(const ContentFile& file, const json& object, const std::string& path,
               const std::set<std::string>& known, ContentErrors& errors) {
  if (!object.is_object()) return;
  for (const auto& [key, value] : object.items())
    if (!known.contains(key)) file.Error(errors, path + "." + key, "unknown key");
}

// Where things may stand, in metres from the middle of the level, and how large a volume may be.
constexpr ContentFile::Range<float> kPlace{-1000, 1000};
constexpr ContentFile::Range<float> kSize{0.01f, 2000};
// Angles in degrees.
constexpr ContentFile::Range<float> kAngle{-360, 360};
// Enemies and game-over volumes a level may have: far more than a level needs, few enough that a
// frame of the busiest level stays quick.
constexpr std::size_t kMostEnemies = 64;
constexpr std::size_t kMostVolumes = 32;

// A point of the level must stand on or above the floor.
bool CheckAboveFloor(const ContentFile& file, const Vec3& p, const std::string& where,
                     ContentErrors& errors) {
  if (p.y >= 0) return true;
  file.Error(errors, where, "lies below the floor (y = " + std::to_string(p.y) + ")");
  return false;
}

std::optional<LevelData::Enemy> ReadEnemy(const ContentFile& file, const json& entry,
                                          const std::string& path, ContentErrors& errors) {
  CheckKeys(file, entry, path, {"kind", "position", "heading"}, errors);
  LevelData::Enemy enemy;
  bool ok = true;
  if (auto kind = file.Get<std::string>(entry, path, "kind", errors)) {
    if (auto value = DescribeEnum(EnemyKind{}).ValueOf(*kind))
      enemy.kind = static_cast<EnemyKind>(*value);
    else {
      file.Error(errors, path + ".kind", "unknown kind \"" + *kind + "\" (Soldier or Guard)");
      ok = false;
    }
  } else {
    ok = false;
  }
  if (auto position = file.Vector(entry, path, "position", kPlace, errors)) {
    enemy.position = *position;
    ok = CheckAboveFloor(file, enemy.position, path + ".position", errors) && ok;
  } else {
    ok = false;
  }
  if (entry.is_object() && entry.contains("heading")) {
    if (auto heading = file.Number(entry, path, "heading", kAngle, errors))
      enemy.heading = *heading;
    else
      ok = false;
  }
  return ok ? std::optional(enemy) : std::nullopt;
}

std::optional<LevelData::Volume> ReadVolume(const ContentFile& file, const json& entry,
                                            const std::string& path, ContentErrors& errors) {
  CheckKeys(file, entry, path, {"center", "size"}, errors);
  auto center = file.Vector(entry, path, "center", kPlace, errors);
  auto size = file.Vector(entry, path, "size", kSize, errors);
  if (!center || !size) return std::nullopt;
  // The player walks on the floor: a volume wholly below it could never be entered.
  if (center->y + size->y / 2 <= 0) {
    file.Error(errors, path, "lies wholly below the floor, so the player can never enter it");
    return std::nullopt;
  }
  return LevelData::Volume{*center, *size};
}

std::optional<LevelData> ReadLevel(const ContentFile& file, const json& entry, int index,
                                   ContentErrors& errors) {
  const std::string path = "levels[" + std::to_string(index) + "]";
  const std::size_t errorsBefore = errors.size();
  CheckKeys(file, entry, path,
            {"number", "mission", "spawn", "enemies", "gameOverVolumes", "objective"}, errors);
  LevelData level;
  if (auto number =
          file.Number<int>(entry, path, "number", {1, LevelLadder::kLevelCount}, errors)) {
    level.number = *number;
    if (*number != index + 1)
      file.Error(errors, path + ".number",
                 "expected " + std::to_string(index + 1) + " (levels are listed in order), found " +
                     std::to_string(*number));
  }
  if (auto mission = file.Get<std::string>(entry, path, "mission", errors)) {
    if (auto value = DescribeEnum(Mission{}).ValueOf(*mission))
      level.mission = static_cast<Mission>(*value);
    else
      file.Error(errors, path + ".mission", "unknown mission type \"" + *mission + "\"");
  }
  if (auto spawn = file.Get<json>(entry, path, "spawn", errors)) {
    const std::string spawnPath = path + ".spawn";
    CheckKeys(file, *spawn, spawnPath, {"position", "rotation"}, errors);
    if (auto position = file.Vector(*spawn, spawnPath, "position", kPlace, errors)) {
      level.spawnPosition = *position;
      CheckAboveFloor(file, *position, spawnPath + ".position", errors);
    }
    if (auto rotation = file.Vector(*spawn, spawnPath, "rotation", kAngle, errors))
      level.spawnRotation = *rotation;
  }
  if (auto enemies = file.Get<json>(entry, path, "enemies", errors)) {
    if (!enemies->is_array() || enemies->empty() || enemies->size() > kMostEnemies) {
      file.Error(errors, path + ".enemies",
                 "expected a list of 1 to " + std::to_string(kMostEnemies) + " enemies" +
                     (enemies->is_array() ? ", found " + std::to_string(enemies->size()) : ""));
    } else {
      for (std::size_t i = 0; i < enemies->size(); ++i)
        if (auto enemy = ReadEnemy(file, (*enemies)[i],
                                   path + ".enemies[" + std::to_string(i) + "]", errors))
          level.enemies.push_back(*enemy);
      if (errors.size() == errorsBefore && level.CountOf(EnemyKind::Soldier) == 0)
        file.Error(errors, path + ".enemies", "every level needs at least one Soldier");
    }
  }
  if (auto volumes = file.Get<json>(entry, path, "gameOverVolumes", errors)) {
    if (!volumes->is_array() || volumes->size() > kMostVolumes) {
      file.Error(errors, path + ".gameOverVolumes",
                 "expected a list of at most " + std::to_string(kMostVolumes) + " volumes" +
                     (volumes->is_array() ? ", found " + std::to_string(volumes->size()) : ""));
    } else {
      for (std::size_t i = 0; i < volumes->size(); ++i)
        if (auto volume = ReadVolume(file, (*volumes)[i],
                                     path + ".gameOverVolumes[" + std::to_string(i) + "]", errors))
          level.gameOverVolumes.push_back(*volume);
    }
  }
  if (errors.size() != errorsBefore) return std::nullopt;
  if (auto objective =
          LevelObjective::Read(file, entry, path, level.mission, level.spawnPosition, errors))
    level.objective = std::move(*objective);
  else
    return std::nullopt;

  // A level must be playable: the player may not start in a game-over volume, and no enemy may
  // stand where the player would lose by walking up to it.
  for (std::size_t v = 0; v < level.gameOverVolumes.size(); ++v) {
    const std::string volume = "gameOverVolumes[" + std::to_string(v) + "]";
    if (level.gameOverVolumes[v].Contains(level.spawnPosition))
      file.Error(errors, path + ".spawn", "the player would start inside " + volume);
    for (std::size_t e = 0; e < level.enemies.size(); ++e)
      if (level.gameOverVolumes[v].Contains(level.enemies[e].position))
        file.Error(errors, path + ".enemies[" + std::to_string(e) + "]", "stands inside " + volume);
  }
  if (errors.size() != errorsBefore) return std::nullopt;
  return level;
}

// The first six levels carry one mission type each, in order (the first with the tutorial), and
// every mode of ten levels has levels of all six types.
void CheckMissionTypes(const ContentFile& file, const std::vector<LevelData>& levels,
                       ContentErrors& errors) {
  const EnumInfo& types = DescribeEnum(Mission{});
  constexpr int kTypes = static_cast<int>(Mission::Mission6) + 1;
  for (const LevelData& level : levels)
    if (level.number <= kTypes && static_cast<int>(level.mission) != level.number - 1)
      file.Error(errors, "levels[" + std::to_string(level.number - 1) + "].mission",
                 "level " + std::to_string(level.number) + " must be " +
                     types.NameOf(level.number - 1) + ", found " +
                     types.NameOf(static_cast<int>(level.mission)));
  for (int mode = 0; mode < LevelLadder::kModeCount; ++mode) {
    std::set<Mission> found;
    for (const LevelData& level : levels)
      if (LevelLadder::ModeOf(level.number) == mode) found.insert(level.mission);
    const int first = LevelLadder::FirstOf(mode);
    for (int type = 0; type < kTypes; ++type)
      if (!found.contains(static_cast<Mission>(type)))
        file.Error(errors, "levels",
                   "levels " + std::to_string(first) + " to " +
                       std::to_string(first + LevelLadder::kLevelsPerMode - 1) + " have no " +
                       types.NameOf(type) + " level; every mode needs all six mission types");
  }
}

}  // namespace

bool LevelCatalogue::Load(const ContentFile& file, ContentErrors& errors) {
  const std::size_t errorsBefore = errors.size();
  auto list = file.Get<json>(file.Root(), "(file)", "levels", errors);
  if (!list) return false;
  if (!list->is_array()) {
    file.Error(errors, "levels", "expected a list of levels");
    return false;
  }
  if (list->size() != LevelLadder::kLevelCount)
    file.Error(errors, "levels",
               "expected " + std::to_string(LevelLadder::kLevelCount) +
                   " levels (three modes of ten), found " + std::to_string(list->size()));
  std::vector<LevelData> levels;
  for (std::size_t i = 0; i < std::min<std::size_t>(list->size(), LevelLadder::kLevelCount); ++i)
    if (auto level = ReadLevel(file, (*list)[i], static_cast<int>(i), errors))
      levels.push_back(std::move(*level));
  if (errors.size() != errorsBefore) return false;
  CheckMissionTypes(file, levels, errors);
  if (errors.size() != errorsBefore) return false;
  Storage() = std::move(levels);
  return true;
}

const std::vector<LevelData>& LevelCatalogue::Levels() {
  return Storage();
}

void LevelCatalogue::Replace(std::vector<LevelData> levels) {
  Storage() = std::move(levels);
}

const LevelData* LevelCatalogue::Busiest() {
  const LevelData* best = nullptr;
  for (const LevelData& level : Storage())
    if (!best || level.EnemyTotal() > best->EnemyTotal()) best = &level;
  return best;
}

SP_CONTENT(LevelCatalogue::kFileName, LevelCatalogue::Load)

}  // namespace sp
