#include "mission/LevelCatalogue.h"
#include "mission/SolidIndex.h"
#include "mission/SolidShapes.h"
#include "platform/content/ContentCatalogue.h"
#include "profile/LevelLadder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace sp {
namespace {

using nlohmann::json;

// The one list behind Load, Replace, Levels and Busiest. It is built on the first call, so it can
// be used whatever the order in which other static objects are set up.
std::vector<LevelData>& Storage() {
  static std::vector<LevelData> levels;
  return levels;
}

// Reports every key of `object` that is not in `known`, so a misspelt key is not silently lost.
void CheckKeys(const ContentFile& file, const json& object, const std::string& path,
               std::initializer_list<std::string_view> known, ContentErrors& errors) {
  // Something that is not an object has no keys to compare, so this check adds no error for it.
  if (!object.is_object()) return;
  for (const auto& [key, value] : object.items())
    if (std::find(known.begin(), known.end(), key) == known.end())
      file.Error(errors, path + "." + key, "unknown key");
}

// Where things may stand, in metres from the middle of the level, and how large a volume may be.
constexpr ContentFile::Range<float> kPlace{-1000, 1000};
// The lower bound refuses zero and negative sizes, so each volume has some thickness on every
// axis.
constexpr ContentFile::Range<float> kSize{0.01f, 2000};
// Angles in degrees.
constexpr ContentFile::Range<float> kAngle{-360, 360};
// Enemies and game-over volumes a level may have: far more than a level needs, few enough that a
// frame of the busiest level stays quick.
constexpr std::size_t kMostEnemies = 64;
constexpr std::size_t kMostVolumes = 32;
constexpr std::size_t kMostSolids = 400;
// Counted per enemy, not per level.
constexpr std::size_t kMostRoutePoints = 16;
// The sides of the level's ground, and the sizes of its solids, in metres.
constexpr ContentFile::Range<float> kSide{20, 400};
// The smallest side is half a millimetre, so very thin solids pass while a size of 0 does not.
constexpr ContentFile::Range<float> kSolidSize{0.0005f, 200};
// The house sides a door may be on, in the order SolidShapes counts them.
constexpr const char* kSides[] = {"front", "right", "back", "left"};

// A colour as the renderers take it: "#rrggbb", "#rrggbbaa" or a name of letters.
bool IsColour(const std::string& text) {
  // The cast matters: isxdigit and isalpha are undefined for negative values, which a plain char
  // can hold for text outside ASCII.
  auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  // The lengths count the # sign: 7 is six digits and 9 is eight. The short form \"#fff\" has
  // length 4 and is refused.
  if (!text.empty() && text[0] == '#')
    return (text.size() == 7 || text.size() == 9) && std::all_of(text.begin() + 1, text.end(), hex);
  // Only the letters are checked, not whether such a colour exists, so a misspelt name passes.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
  });
}

// An optional colour member; false when it is there and not a colour.
bool ReadColour(const ContentFile& file, const json& object, const std::string& path,
                const char* key, std::string& colour, ContentErrors& errors) {
  // A missing member is no error and leaves colour untouched, so the caller's default stays in
  // force.
  if (!object.is_object() || !object.contains(key)) return true;
  auto text = file.Get<std::string>(object, path, key, errors);
  if (!text) return false;
  if (!IsColour(*text)) {
    file.Error(errors, path + "." + key,
               "expected a colour (\"#rrggbb\", \"#rrggbbaa\" or a name), found \"" + *text + "\"");
    return false;
  }
  colour = *text;
  return true;
}

// An optional heading in degrees; false when it is there and not one.
bool ReadHeading(const ContentFile& file, const json& object, const std::string& path,
                 float& heading, ContentErrors& errors) {
  // Works as ReadColour does: without the key the heading keeps the value it came with.
  if (!object.is_object() || !object.contains("heading")) return true;
  auto value = file.Number(object, path, "heading", kAngle, errors);
  if (value) heading = *value;
  return value.has_value();
}

// A point given as a list element [x, y, z].
std::optional<Vec3> ReadPlace(const ContentFile& file, const json& value, const std::string& where,
                              ContentErrors& errors) {
  if (!value.is_array() || value.size() != 3) {
    file.Error(errors, where,
               "expected three numbers [x, y, z], found " + ContentFile::Excerpt(value));
    return std::nullopt;
  }
  float xyz[3];
  for (std::size_t i = 0; i < 3; ++i) {
    // InRange comes first, so the name with its index is put together only for a bad number;
    // NumberAt is then called for its error message, not its result.
    if (!ContentFile::InRange(value[i], kPlace)) {
      file.NumberAt(value[i], where + "[" + std::to_string(i) + "]", kPlace, errors);
      return std::nullopt;
    }
    xyz[i] = value[i].get<float>();
  }
  return Vec3(xyz[0], xyz[1], xyz[2]);
}

// A point of the level must stand on or above the floor.
// `path` and `suffix` name the point; they are put together only for an error.
bool CheckAboveFloor(const ContentFile& file, const Vec3& p, const std::string& path,
                     const char* suffix, ContentErrors& errors) {
  // A height of exactly 0 is on the floor and passes.
  if (p.y >= 0) return true;
  file.Error(errors, path + suffix, "lies below the floor (y = " + std::to_string(p.y) + ")");
  return false;
}

// Reads on after a mistake, so that one load can report several problems of the same enemy. The
// flag ok remembers whether there was one, and the half-filled enemy is then dropped at the end.
std::optional<LevelData::Enemy> ReadEnemy(const ContentFile& file, const json& entry,
                                          const std::string& path, ContentErrors& errors) {
  CheckKeys(file, entry, path, {"kind", "position", "heading", "route"}, errors);
  LevelData::Enemy enemy;
  bool ok = true;
  if (auto kind = file.Get<std::string>(entry, path, "kind", errors)) {
    // The name is looked up in the enum's own description: \"Guard\" gives 1, which is cast back
    // to EnemyKind::Guard.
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
    // The check stands to the left of ok, because && would skip it, and its error message, once ok
    // is false.
    ok = CheckAboveFloor(file, enemy.position, path, ".position", errors) && ok;
  } else {
    ok = false;
  }
  ok = ReadHeading(file, entry, path, enemy.heading, errors) && ok;
  if (entry.is_object() && entry.contains("route")) {
    const json& route = entry["route"];
    // An empty list is refused; an enemy that walks no route leaves the key out.
    if (!route.is_array() || route.empty() || route.size() > kMostRoutePoints) {
      file.Error(errors, path + ".route",
                 "expected a list of 1 to " + std::to_string(kMostRoutePoints) + " points");
      ok = false;
    } else if (enemy.kind != EnemyKind::Soldier) {
      file.Error(errors, path + ".route", "only soldiers walk routes; guards stand at their post");
      ok = false;
    } else {
      for (std::size_t i = 0; i < route.size(); ++i) {
        const std::string where = path + ".route[" + std::to_string(i) + "]";
        auto point = ReadPlace(file, route[i], where, errors);
        // A bad point is left out and reading goes on, so each bad point of the route gets its own
        // message.
        if (point && CheckAboveFloor(file, *point, where, "", errors))
          enemy.route.push_back(*point);
        else
          ok = false;
      }
    }
  }
  return ok ? std::optional(enemy) : std::nullopt;
}

std::optional<LevelData::Volume> ReadVolume(const ContentFile& file, const json& entry,
                                            const std::string& path, ContentErrors& errors) {
  CheckKeys(file, entry, path, {"center", "size"}, errors);
  auto center = file.Vector(entry, path, "center", kPlace, errors);
  auto size = file.Vector(entry, path, "size", kSize, errors);
  // Both members were read before this test, so mistakes in center and size are reported together.
  if (!center || !size) return std::nullopt;
  // The player walks on the floor: a volume wholly below it could never be entered.
  if (center->y + size->y / 2 <= 0) {
    // The top is the centre plus half the height: a centre at -1 with height 2 ends at 0 and is
    // refused, while height 3 reaches 0.5 and passes.
    file.Error(errors, path, "lies wholly below the floor, so the player can never enter it");
    return std::nullopt;
  }
  return LevelData::Volume{*center, *size};
}

std::optional<LevelData::Solid> ReadSolid(const ContentFile& file, const json& entry,
                                          const std::string& path, ContentErrors& errors) {
  CheckKeys(file, entry, path, {"kind", "position", "size", "heading", "name", "color", "doors"},
            errors);
  LevelData::Solid solid;
  bool ok = true;
  // Unlike the other members, a bad kind ends the reading at once, because the default size and
  // the rule about doors depend on it.
  if (auto kind = file.Get<std::string>(entry, path, "kind", errors)) {
    if (auto value = SolidShapes::KindNamed(*kind)) {
      solid.kind = *value;
    } else {
      file.Error(errors, path + ".kind",
                 "unknown kind \"" + *kind + "\" (" + SolidShapes::KindNames() + ")");
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  if (auto position = file.Vector(entry, path, "position", kPlace, errors)) {
    solid.position = *position;
    ok = CheckAboveFloor(file, *position, path, ".position", errors) && ok;
  } else {
    ok = false;
  }
  // A given size wins over the kind's default. A bad size is an error and does not fall back to
  // the default, and a kind without a default must state its size.
  if (entry.is_object() && entry.contains("size")) {
    if (auto size = file.Vector(entry, path, "size", kSolidSize, errors))
      solid.size = *size;
    else
      ok = false;
  } else if (auto size = SolidShapes::DefaultSize(solid.kind)) {
    solid.size = *size;
  } else {
    file.Error(errors, path + ".size",
               std::string("missing: a ") + SolidShapes::NameOf(solid.kind) + " needs its size");
    ok = false;
  }
  ok = ReadHeading(file, entry, path, solid.heading, errors) && ok;
  if (entry.is_object() && entry.contains("name")) {
    auto name = file.Get<std::string>(entry, path, "name", errors);
    if (name && !name->empty())
      solid.name = *name;
    else {
      // Reports only the name that was read but is empty; when Get returned nothing, no second
      // message is added here.
      if (name) file.Error(errors, path + ".name", "must not be empty");
      ok = false;
    }
  }
  ok = ReadColour(file, entry, path, "color", solid.color, errors) && ok;
  if (entry.is_object() && entry.contains("doors")) {
    const json& doors = entry["doors"];
    // The key itself is refused on other kinds, even when its list is empty.
    if (solid.kind != SolidKind::House) {
      file.Error(errors, path + ".doors", "only a House has doors");
      ok = false;
    } else if (!doors.is_array()) {
      file.Error(errors, path + ".doors", "expected a list of sides (front, right, back, left)");
      ok = false;
    } else {
      for (std::size_t i = 0; i < doors.size(); ++i) {
        const std::string where = path + ".doors[" + std::to_string(i) + "]";
        // A value that is not text matches no side and ends in the error below, without a
        // conversion that could throw.
        auto side = doors[i].is_string() ? doors[i].get<std::string>() : std::string();
        auto found = std::find(std::begin(kSides), std::end(kSides), side);
        if (found == std::end(kSides)) {
          file.Error(errors, where,
                     "expected a side (front, right, back, left), found " +
                         ContentFile::Excerpt(doors[i]));
          ok = false;
        } else {
          // Stores the position in kSides, so \"back\" becomes 2. The order of that table must
          // therefore stay in step with SolidShapes. A side listed twice is stored twice.
          solid.doors.push_back(static_cast<int>(found - std::begin(kSides)));
        }
      }
    }
  }
  return ok ? std::optional(solid) : std::nullopt;
}

// Reads the list under `key` with `read`, at most `most` entries, into `out`.
template <class T, class Read>
void ReadList(const ContentFile& file, const json& entry, const std::string& path, const char* key,
              std::size_t most, Read read, std::vector<T>& out, ContentErrors& errors) {
  // Entries that fail are left out and the rest are still read, so out can be shorter than the
  // list and its indexes can differ from the file's. Callers must look at the errors before they
  // rely on the indexes.
  auto list = file.Get<json>(entry, path, key, errors);
  if (!list) return;
  // An empty list is accepted here.
  if (!list->is_array() || list->size() > most) {
    file.Error(errors, path + "." + key,
               "expected a list of at most " + std::to_string(most) + " entries" +
                   (list->is_array() ? ", found " + std::to_string(list->size()) : ""));
    return;
  }
  // One name for every entry, its number written in place.
  std::string item = path + "." + key + "[";
  // The text up to the bracket is kept and only the number after it is rewritten:
  // \"levels[2].solids[\" becomes \"levels[2].solids[0]\", then \"levels[2].solids[1]\".
  const std::size_t prefix = item.size();
  out.reserve(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) {
    item.resize(prefix);
    item += std::to_string(i);
    item += ']';
    if (auto entry = read(file, (*list)[i], item, errors)) out.push_back(std::move(*entry));
  }
}

// Where a level's points may not be: outside its ground, or inside one of its solids. `where()`
// names the point; it is called only for an error.
template <class Where>
void CheckPlace(const ContentFile& file, const LevelData& level, const SolidIndex& solids,
                const Vec3& p, Where where, ContentErrors& errors) {
  // The ground is centred on the origin, so a width of 60 allows x from -30 to 30, edges included.
  // A point off the ground gets this message only and is not tested against the solids.
  if (std::abs(p.x) > level.width / 2 || std::abs(p.z) > level.depth / 2)
    file.Error(errors, where(), "lies outside the level's ground");
  else if (const auto solid = solids.Holding(p))
    file.Error(errors, where(), "stands inside solids[" + std::to_string(*solid) + "]");
}

// The level's number, which must be its place in the list, and its mission type.
void ReadNumberAndMission(const ContentFile& file, const json& entry, const std::string& path,
                          int index, LevelData& level, ContentErrors& errors) {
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
}

void ReadSpawn(const ContentFile& file, const json& entry, const std::string& path,
               LevelData& level, ContentErrors& errors) {
  auto spawn = file.Get<json>(entry, path, "spawn", errors);
  if (!spawn) return;
  const std::string spawnPath = path + ".spawn";
  CheckKeys(file, *spawn, spawnPath, {"position", "rotation"}, errors);
  if (auto position = file.Vector(*spawn, spawnPath, "position", kPlace, errors)) {
    level.spawnPosition = *position;
    CheckAboveFloor(file, *position, spawnPath, ".position", errors);
  }
  if (auto rotation = file.Vector(*spawn, spawnPath, "rotation", kAngle, errors))
    level.spawnRotation = *rotation;
}

// The enemies: 1 to kMostEnemies of them, at least one a Soldier.
void ReadEnemies(const ContentFile& file, const json& entry, const std::string& path,
                 LevelData& level, ContentErrors& errors) {
  auto enemies = file.Get<json>(entry, path, "enemies", errors);
  if (!enemies) return;
  if (!enemies->is_array() || enemies->empty() || enemies->size() > kMostEnemies) {
    file.Error(errors, path + ".enemies",
               "expected a list of 1 to " + std::to_string(kMostEnemies) + " enemies" +
                   (enemies->is_array() ? ", found " + std::to_string(enemies->size()) : ""));
    return;
  }
  const std::size_t errorsBefore = errors.size();
  for (std::size_t i = 0; i < enemies->size(); ++i)
    if (auto enemy =
            ReadEnemy(file, (*enemies)[i], path + ".enemies[" + std::to_string(i) + "]", errors))
      level.enemies.push_back(*enemy);
  if (errors.size() == errorsBefore && level.CountOf(EnemyKind::Soldier) == 0)
    file.Error(errors, path + ".enemies", "every level needs at least one Soldier");
}

void ReadVolumes(const ContentFile& file, const json& entry, const std::string& path,
                 LevelData& level, ContentErrors& errors) {
  auto volumes = file.Get<json>(entry, path, "gameOverVolumes", errors);
  if (!volumes) return;
  if (!volumes->is_array() || volumes->size() > kMostVolumes) {
    file.Error(errors, path + ".gameOverVolumes",
               "expected a list of at most " + std::to_string(kMostVolumes) + " volumes" +
                   (volumes->is_array() ? ", found " + std::to_string(volumes->size()) : ""));
    return;
  }
  for (std::size_t i = 0; i < volumes->size(); ++i)
    if (auto volume = ReadVolume(file, (*volumes)[i],
                                 path + ".gameOverVolumes[" + std::to_string(i) + "]", errors))
      level.gameOverVolumes.push_back(*volume);
}

// Everyone starts on the level's ground and outside its solids, and so are the points a soldier
// walks to and the objective's places; the solids stand on the ground too.
void CheckPlaces(const ContentFile& file, const LevelData& level, const std::string& path,
                 ContentErrors& errors) {
  const SolidIndex solids(level.solids);
  auto check = [&](const Vec3& p, auto where) {
    CheckPlace(file, level, solids, p, where, errors);
  };
  auto item = [](const std::string& list, std::size_t i) {
    return list + "[" + std::to_string(i) + "]";
  };
  check(level.spawnPosition, [&] { return path + ".spawn.position"; });
  const std::string enemies = path + ".enemies";
  for (std::size_t e = 0; e < level.enemies.size(); ++e) {
    check(level.enemies[e].position, [&] { return item(enemies, e) + ".position"; });
    for (std::size_t r = 0; r < level.enemies[e].route.size(); ++r)
      check(level.enemies[e].route[r], [&] { return item(item(enemies, e) + ".route", r); });
  }
  const ObjectiveSetup& objective = level.objective;
  const std::string goal = path + ".objective.";
  if (objective.car)
    for (std::size_t r = 0; r < objective.car->route.size(); ++r)
      check(objective.car->route[r], [&] { return item(goal + "car.route", r); });
  if (objective.goal) check(*objective.goal, [&] { return goal + "goal"; });
  if (objective.bomb) check(*objective.bomb, [&] { return goal + "bomb"; });
  if (objective.follower)
    check(objective.follower->position, [&] { return goal + "follower.position"; });
  for (std::size_t i = 0; i < level.solids.size(); ++i) {
    const Vec3& at = level.solids[i].position;
    if (std::abs(at.x) > level.width / 2 || std::abs(at.z) > level.depth / 2)
      file.Error(errors, path + ".solids[" + std::to_string(i) + "]",
                 "stands outside the level's ground");
  }
}

// A level must be playable: the player may not start in a game-over volume, and no enemy may
// stand where the player would lose by walking up to it.
void CheckPlayable(const ContentFile& file, const LevelData& level, const std::string& path,
                   ContentErrors& errors) {
  for (std::size_t v = 0; v < level.gameOverVolumes.size(); ++v) {
    const std::string volume = "gameOverVolumes[" + std::to_string(v) + "]";
    if (level.gameOverVolumes[v].Contains(level.spawnPosition))
      file.Error(errors, path + ".spawn", "the player would start inside " + volume);
    for (std::size_t e = 0; e < level.enemies.size(); ++e)
      if (level.gameOverVolumes[v].Contains(level.enemies[e].position))
        file.Error(errors, path + ".enemies[" + std::to_string(e) + "]", "stands inside " + volume);
  }
}

std::optional<LevelData> ReadLevel(const ContentFile& file, const json& entry, int index,
                                   ContentErrors& errors) {
  const std::string path = "levels[" + std::to_string(index) + "]";
  const std::size_t errorsBefore = errors.size();
  CheckKeys(file, entry, path,
            {"number", "mission", "width", "depth", "ground", "spawn", "solids", "enemies",
             "objective", "gameOverVolumes"},
            errors);
  LevelData level;
  ReadNumberAndMission(file, entry, path, index, level, errors);
  if (auto width = file.Number(entry, path, "width", kSide, errors)) level.width = *width;
  if (auto depth = file.Number(entry, path, "depth", kSide, errors)) level.depth = *depth;
  ReadColour(file, entry, path, "ground", level.ground, errors);
  ReadList(file, entry, path, "solids", kMostSolids, ReadSolid, level.solids, errors);
  ReadSpawn(file, entry, path, level, errors);
  ReadEnemies(file, entry, path, level, errors);
  ReadVolumes(file, entry, path, level, errors);
  if (errors.size() != errorsBefore) return std::nullopt;
  if (auto objective =
          ObjectiveSetup::Read(file, entry, path, level.mission, level.spawnPosition, errors))
    level.objective = std::move(*objective);
  else
    return std::nullopt;
  CheckPlaces(file, level, path, errors);
  if (errors.size() != errorsBefore) return std::nullopt;
  CheckPlayable(file, level, path, errors);
  if (errors.size() != errorsBefore) return std::nullopt;
  return level;
}

// The first six levels carry one mission type each, in order (the first with the tutorial), and
// every mode of ten levels has levels of all six types.
void CheckMissionTypes(const ContentFile& file, const std::vector<LevelData>& levels,
                       ContentErrors& errors) {
  const EnumInfo& types = DescribeEnum(Mission{});
  // Counts on the Mission values running from 0 without gaps, with Mission6 as the last.
  constexpr int kTypes = static_cast<int>(Mission::Mission6) + 1;
  // Level 3 must have the mission with value 2. Levels numbered above kTypes are free in this loop
  // and count only in the one below.
  for (const LevelData& level : levels)
    if (level.number <= kTypes && static_cast<int>(level.mission) != level.number - 1)
      file.Error(errors, "levels[" + std::to_string(level.number - 1) + "].mission",
                 "level " + std::to_string(level.number) + " must be " +
                     types.NameOf(level.number - 1) + ", found " +
                     types.NameOf(static_cast<int>(level.mission)));
  for (int mode = 0; mode < LevelLadder::kModeCount; ++mode) {
    // Starts empty for each mode, so a type found in one mode does not count for another.
    std::set<Mission> found;
    for (const LevelData& level : levels)
      if (LevelLadder::ModeOf(level.number) == mode) found.insert(level.mission);
    const int first = LevelLadder::FirstOf(mode);
    // Adds one message for each missing type. With first at 11 and ten levels to a mode, it names
    // levels 11 to 20.
    for (int type = 0; type < kTypes; ++type)
      if (!found.contains(static_cast<Mission>(type)))
        file.Error(errors, "levels",
                   "levels " + std::to_string(first) + " to " +
                       std::to_string(first + LevelLadder::kLevelsPerMode - 1) + " have no " +
                       types.NameOf(type) + " level; every mode needs all six mission types");
  }
}

}  // namespace

// Returns false as soon as a stage has added errors, and the levels stored before then stay in
// use.
bool LevelCatalogue::Load(const ContentFile& file, ContentErrors& errors) {
  const std::size_t errorsBefore = errors.size();
  auto list = file.Get<json>(file.Root(), "(file)", "levels", errors);
  if (!list) return false;
  if (!list->is_array()) {
    file.Error(errors, "levels", "expected a list of levels");
    return false;
  }
  // A wrong count is an error but does not end the load, so the entries that are there still get
  // their own messages.
  if (list->size() != LevelLadder::kLevelCount)
    file.Error(errors, "levels",
               "expected " + std::to_string(LevelLadder::kLevelCount) +
                   " levels (three modes of ten), found " + std::to_string(list->size()));
  std::vector<LevelData> levels;
  // Entries beyond kLevelCount are not read, because the count error already covers them.
  for (std::size_t i = 0; i < std::min<std::size_t>(list->size(), LevelLadder::kLevelCount); ++i)
    if (auto level = ReadLevel(file, (*list)[i], static_cast<int>(i), errors))
      levels.push_back(std::move(*level));
  if (errors.size() != errorsBefore) return false;
  // Runs only on a complete list, as a level that was refused would also show up as a missing
  // mission type.
  CheckMissionTypes(file, levels, errors);
  if (errors.size() != errorsBefore) return false;
  // The only place where Load touches the stored list, after the last check has passed.
  Storage() = std::move(levels);
  return true;
}

// The reference stays bound to the stored list, but its elements change when Load or Replace puts
// in new levels.
const std::vector<LevelData>& LevelCatalogue::Levels() {
  return Storage();
}

// Takes the levels as they are, without the checks of Load, so the caller must keep those rules.
void LevelCatalogue::Replace(std::vector<LevelData> levels) {
  Storage() = std::move(levels);
}

// Returns null when no levels are stored. On a tie the earlier level wins: totals of 5, 8 and 8
// give the second. The pointer goes into the stored list, so it must not be kept across Load or
// Replace.
const LevelData* LevelCatalogue::Busiest() {
  const LevelData* best = nullptr;
  for (const LevelData& level : Storage())
    if (!best || level.EnemyTotal() > best->EnemyTotal()) best = &level;
  return best;
}

// Ties Load to its file name, so the two must be changed together.
SP_CONTENT(LevelCatalogue::kFileName, LevelCatalogue::Load)

}  // namespace sp
