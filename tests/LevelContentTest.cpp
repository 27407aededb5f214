// The shipped level content, and the loader's answer to broken level files.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "ContentErrorText.h"

#include "mission/LevelCatalogue.h"
#include "mission/SolidIndex.h"
#include "mission/SolidShapes.h"
#include "profile/LevelLadder.h"

namespace sp {
namespace {

// A level file built from one level entry repeated to 30, with the entry at `brokenIndex`
// replaced by `broken`.
std::string LevelFile(const std::string& broken, int brokenIndex) {
  std::string file = "{\n\"levels\": [\n";
  for (int i = 0; i < LevelLadder::kLevelCount; ++i) {
    if (i) file += ",\n";
    const std::string number = std::to_string(i + 1);
    if (i == brokenIndex) {
      file += broken;
      continue;
    }
    file += R"({"number": )" + number + R"(, "mission": "Mission1",
      "width": 100, "depth": 100, "solids": [],
      "spawn": {"position": [0, 0, -40], "rotation": [0, 0, 0]},
      "enemies": [{"kind": "Soldier", "position": [0, 0, 10]}],
      "gameOverVolumes": [{"center": [0, 1, 45], "size": [60, 4, 10]}]})";
  }
  return file + "\n]\n}\n";
}

ContentErrors LoadText(const std::string& text) {
  ContentErrors errors;
  if (auto file = ContentFile::Parse("levels.json", text, errors))
    LevelCatalogue::Load(*file, errors);
  return errors;
}

TEST(LevelContent, ShippedLevelsArePlayable) {
  ContentErrors errors;
  auto file = ContentFile::Read(LevelCatalogue::kFileName, errors);
  ASSERT_TRUE(file) << (errors.empty() ? "" : errors.front());
  ASSERT_TRUE(LevelCatalogue::Load(*file, errors)) << errors.front();
  const auto& levels = LevelCatalogue::Levels();
  ASSERT_EQ(levels.size(), 30u);

  int levelsWithGuards = 0;
  std::set<std::set<std::tuple<int, float, float>>> layouts;
  std::set<std::pair<int, Mission>> typesByMode;
  for (const LevelData& level : levels) {
    SCOPED_TRACE("level " + std::to_string(level.number));
    EXPECT_GT(level.CountOf(EnemyKind::Soldier), 0);
    levelsWithGuards += level.CountOf(EnemyKind::Guard) > 0;
    // The tally's total is every enemy that can die, so the level completes on the last kill.
    EXPECT_EQ(level.EnemyTotal(),
              level.CountOf(EnemyKind::Soldier) + level.CountOf(EnemyKind::Guard));
    typesByMode.insert({(level.number - 1) / 10, level.mission});
    // No two enemies share a spot, every post has cover beside it, and none stands within a
    // soldier's firing range (14 m) of the player's start: the player would begin inside a fight.
    std::set<std::pair<float, float>> spots;
    for (const LevelData::Enemy& enemy : level.enemies) {
      EXPECT_TRUE(spots.insert({enemy.position.x, enemy.position.z}).second);
      EXPECT_GT(std::hypot(enemy.position.x - level.spawnPosition.x,
                           enemy.position.z - level.spawnPosition.z),
                15)
          << "a post beside the start at " << enemy.position.x << ", " << enemy.position.z;
      bool covered = false;
      for (const LevelData::Solid& solid : level.solids)
        covered |=
            solid.size.y >= 1 && solid.position.y <= enemy.position.y + 0.1f &&
            std::hypot(solid.position.x - enemy.position.x, solid.position.z - enemy.position.z) <=
                4 + std::max(solid.size.x, solid.size.z) / 2;
      EXPECT_TRUE(covered) << "no cover by the post at " << enemy.position.x << ", "
                           << enemy.position.z;
    }
    // The player starts under the open sky: inside a house his view is its walls, and on a
    // standing mission he could never step out.
    for (const LevelData::Solid& solid : level.solids) {
      if (solid.kind != SolidKind::House) continue;
      const float a = -solid.heading * std::numbers::pi_v<float> / 180;
      const Vec3 d = level.spawnPosition - solid.position;
      const float x = d.x * std::cos(a) + d.z * std::sin(a);
      const float z = -d.x * std::sin(a) + d.z * std::cos(a);
      EXPECT_FALSE(std::abs(x) < solid.size.x / 2 && std::abs(z) < solid.size.z / 2)
          << "the player starts inside " << solid.name;
    }
    // Each level looks like no other.
    std::set<std::tuple<int, float, float>> layout;
    for (const LevelData::Solid& solid : level.solids)
      layout.insert({static_cast<int>(solid.kind), solid.position.x, solid.position.z});
    EXPECT_TRUE(layouts.insert(layout).second);
  }
  EXPECT_GT(levelsWithGuards, 0);
  EXPECT_LT(levelsWithGuards, 30);
  // The first six levels have the six objective types in order, and every mode has every type.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(levels[static_cast<std::size_t>(i)].mission, Mission(i));
  EXPECT_EQ(typesByMode.size(), 18u);
  // The busiest level is the last one, where the benchmark plays.
  ASSERT_NE(LevelCatalogue::Busiest(), nullptr);
  EXPECT_EQ(LevelCatalogue::Busiest()->number, 30);
}

// A point inside a turned solid is found inside it; a house holds nobody but in its walls.
TEST(LevelContent, SolidsHoldWhatStandsInThem) {
  LevelData::Solid wall;
  wall.kind = SolidKind::Wall;
  wall.position = {0, 0, 0};
  wall.size = {10, 3, 1};
  wall.heading = 90;  // it runs along z
  EXPECT_TRUE(SolidShapes::Contains(wall, {0, 0, 4}));
  EXPECT_FALSE(SolidShapes::Contains(wall, {4, 0, 0}));
  EXPECT_FALSE(SolidShapes::Contains(wall, {0, 3.5f, 4}));  // standing on its top
  LevelData::Solid house;
  house.kind = SolidKind::House;
  house.size = {8, 3.2f, 6};
  house.doors = {0};
  EXPECT_FALSE(SolidShapes::Contains(house, {0, 0, 0}));     // inside the room
  EXPECT_FALSE(SolidShapes::Contains(house, {0, 0, 2.9f}));  // in the front door
  EXPECT_TRUE(SolidShapes::Contains(house, {3, 0, 2.9f}));   // in the front wall
  EXPECT_TRUE(SolidShapes::Contains(house, {0, 0, -2.9f}));  // in the back wall
  LevelData::Solid road;
  road.kind = SolidKind::Wall;
  road.size = {6, 0.001f, 40};
  EXPECT_FALSE(SolidShapes::Contains(road, {0, 0, 0}));
}

// The index the level checks look points up in answers what asking every solid in turn answers:
// the first solid holding the point, near turned, tilted, overlapping and far-off solids alike.
TEST(LevelContent, TheSolidIndexFindsTheFirstSolidHoldingAPoint) {
  auto solid = [](SolidKind kind, Vec3 position, Vec3 size, float heading) {
    LevelData::Solid s;
    s.kind = kind;
    s.position = position;
    s.size = size;
    s.heading = heading;
    return s;
  };
  std::vector<LevelData::Solid> solids = {
      solid(SolidKind::Wall, {-20, 0, 5}, {30, 3, 0.4f}, 37),  // long and turned
      solid(SolidKind::Crate, {4, 0, 4}, {1.2f, 1.2f, 1.2f}, 0),
      solid(SolidKind::Container, {4.5f, 0, 4.5f}, {2.4f, 2.6f, 6}, 15),  // overlaps the crate
      solid(SolidKind::Ramp, {12, 0, -8}, {3, 4, 3}, 130),                // a steep tilted slab
      solid(SolidKind::House, {-6, 0, -14}, {8, 3.2f, 6}, 250),
      solid(SolidKind::Tree, {15, 0, 15}, {2.8f, 5, 2.8f}, 0),          // only the trunk holds
      solid(SolidKind::Wall, {0, 0, 0}, {6, 0.001f, 60}, 0),            // a road: holds nobody
      solid(SolidKind::Platform, {30, 1.5f, 30}, {4, 0.5f, 4}, 0),      // raised off the floor
      solid(SolidKind::Barrel, {-300, 0, 280}, {0.6f, 0.9f, 0.6f}, 0),  // far from the rest
  };
  solids[4].doors = {0, 2};
  const SolidIndex index(solids);
  int held = 0;
  for (float y : {0.0f, 1.0f, 2.5f})
    for (float x = -40; x <= 40; x += 0.35f)
      for (float z = -40; z <= 40; z += 0.35f) {
        const Vec3 p{x, y, z};
        std::optional<std::size_t> first;
        for (std::size_t i = 0; i < solids.size() && !first; ++i)
          if (SolidShapes::Contains(solids[i], p)) first = i;
        held += first.has_value();
        ASSERT_EQ(index.Holding(p), first) << "at " << x << " " << y << " " << z;
      }
  EXPECT_GT(held, 1000);  // the grid of points meets the solids often
  EXPECT_EQ(index.Holding({-300, 0, 280}), std::optional<std::size_t>(8));
  EXPECT_EQ(index.Holding({-300, 0, 282}), std::nullopt);
  EXPECT_EQ(SolidIndex({}).Holding({0, 0, 0}), std::nullopt);
}

TEST(LevelContent, BrokenFilesAreReportedWhereTheyBreakAndReplaceNothing) {
  ContentErrors errors;
  auto shipped = ContentFile::Read(LevelCatalogue::kFileName, errors);
  ASSERT_TRUE(shipped && LevelCatalogue::Load(*shipped, errors));
  const std::size_t enemiesBefore = LevelCatalogue::Levels()[4].enemies.size();

  struct Case {
    std::string text;
    std::string expected;  // a piece of the first error
  };
  const std::string spawn = R"("spawn": {"position": [0, 0, -40], "rotation": [0, 0, 0]})";
  const std::string soldier = R"({"kind": "Soldier", "position": [0, 0, 10]})";
  const std::string volumes = R"("gameOverVolumes": [])";
  const std::string ground = R"("width": 100, "depth": 100, "solids": [], )";
  auto level5 = [&](const std::string& body) { return LevelFile("{" + ground + body + "}", 4); };
  auto withSolids = [&](const std::string& solids, const std::string& enemies,
                        const std::string& more = "") {
    return LevelFile(R"({"number": 5, "mission": "Mission1", "width": 100, "depth": 100, )"
                     R"("solids": [)" +
                         solids + "], " + spawn + R"(, "enemies": [)" + enemies + "], " + volumes +
                         more + "}",
                     4);
  };
  const Case cases[] = {
      {"{\"levels\": [\n  {\"number\": 1,,}\n]}", "levels.json:2: not valid JSON"},
      {R"({"levelz": []})", "levels.json: (file).levels: missing"},
      {R"({"levels": []})", "expected 30 levels (three modes of ten), found 0"},
      {level5(R"("number": 7, "mission": "Mission1", )" + spawn + R"(, "enemies": [)" + soldier +
              "], " + volumes),
       "levels.json: levels[4].number: expected 5"},
      {level5(R"("number": 5, "mission": "Mission9", )" + spawn + R"(, "enemies": [)" + soldier +
              "], " + volumes),
       "levels[4].mission: unknown mission type \"Mission9\""},
      {level5(R"("number": 5, "mission": "Mission1", )" + spawn +
              R"(, "enemies": [{"kind": "Tank", "position": [0, 0, 1]}], )" + volumes),
       "levels[4].enemies[0].kind: unknown kind \"Tank\""},
      {level5(R"("number": 5, "mission": "Mission1", )" + spawn +
              R"(, "enemies": [{"kind": "Soldier", "position": [0, 1]}], )" + volumes),
       "levels[4].enemies[0].position: expected three numbers"},
      {level5(R"("number": 5, "mission": "Mission1", )" + spawn +
              R"(, "enemies": [{"kind": "Guard", "position": [0, 0, 1]}], )" + volumes),
       "levels[4].enemies: every level needs at least one Soldier"},
      {level5(R"("number": 5, "mission": "Mission1", )" + spawn + R"(, "enemies": [], )" + volumes),
       "levels[4].enemies: expected a list of 1 to 64 enemies, found 0"},
      // Numbers out of their range are refused, not wrapped, rounded or played.
      {level5(R"("number": 4294967301, "mission": "Mission1", )" + spawn + R"(, "enemies": [)" +
              soldier + "], " + volumes),
       "levels.json: levels[4].number: expected an integer from 1 to 30, found 4294967301"},
      {level5(R"("number": 5, "mission": "Mission1", )" + spawn +
              R"(, "enemies": [{"kind": "Soldier", "position": [0, 0, 1e308]}], )" + volumes),
       "levels[4].enemies[0].position[2]: expected a number from -1000 to 1000, found 1e+308"},
      {level5(R"("number": 5, "mission": "Mission1", )" + spawn + R"(, "enemies": [)" + soldier +
              R"(], "gameOverVolumes": [{"center": [0, 1, 9], "size": [4, 0, 4]}])"),
       "levels[4].gameOverVolumes[0].size[1]: expected a number from 0.01 to 2000, found 0"},
      {level5(R"("number": 5, "mission": "Mission1", )" + spawn + R"(, "enemies": [)" +
              [&] {
                std::string many = soldier;
                for (int i = 1; i < 100000; ++i) many += ", " + soldier;
                return many;
              }() +
              "], " + volumes),
       "levels[4].enemies: expected a list of 1 to 64 enemies, found 100000"},
      {level5(R"("number": 5, "mission": "Mission1", )" + spawn + R"(, "enemies": [)" + soldier +
              R"(], "gameOverVolumes": [{"center": [0, 1, -40], "size": [4, 4, 4]}])"),
       "levels[4].spawn: the player would start inside gameOverVolumes[0]"},
      {level5(R"("number": 5, "mission": "Mission1", )" + spawn + R"(, "enemies": [)" + soldier +
              R"(], "gameOverVolumes": [{"center": [0, -5, 0], "size": [4, 4, 4]}])"),
       "levels[4].gameOverVolumes[0]: lies wholly below the floor"},
      {level5(R"("number": 5, "mission": "Mission1", )" + spawn + R"(, "enemies": [)" + soldier +
              R"(], "gameOverVolumes": [{"center": [0, 1, 9], "size": [4, 4, 4]}])"),
       "levels[4].enemies[0]: stands inside gameOverVolumes[0]"},
      {level5(R"("number": 5, "mission": "Mission1", "spawn": {"position": [0, -1, 0], )"
              R"("rotation": [0, 0, 0]}, "enemies": [)" +
              soldier + "], " + volumes),
       "levels[4].spawn.position: lies below the floor"},
      {level5(R"("number": 5, "mission": "Mission1", )" + spawn + R"(, "enemies": [)" + soldier +
              "], " + R"("gameoverVolumes": [])"),
       "levels[4].gameoverVolumes: unknown key"},
      // The ground and the solids on it.
      {LevelFile(R"({"number": 5, "mission": "Mission1", "solids": [], )" + spawn +
                     R"(, "enemies": [)" + soldier + "], " + volumes + "}",
                 4),
       "levels[4].width: missing"},
      {withSolids(R"({"kind": "Tank", "position": [0, 0, 0]})", soldier),
       "levels[4].solids[0].kind: unknown kind \"Tank\" (Wall, Sandbags, Crate"},
      {withSolids(R"({"kind": "Wall", "position": [0, 0, 0]})", soldier),
       "levels[4].solids[0].size: missing: a Wall needs its size"},
      {withSolids(R"({"kind": "Crate", "position": [0, 0, 0], "doors": ["front"]})", soldier),
       "levels[4].solids[0].doors: only a House has doors"},
      {withSolids(R"({"kind": "House", "position": [0, 0, 0], "doors": ["up"]})", soldier),
       "levels[4].solids[0].doors[0]: expected a side (front, right, back, left), found \"up\""},
      {withSolids(R"({"kind": "Crate", "position": [0, 0, 0], "color": "#12345"})", soldier),
       "levels[4].solids[0].color: expected a colour"},
      {withSolids(R"({"kind": "Crate", "position": [80, 0, 0]})", soldier),
       "levels[4].solids[0]: stands outside the level's ground"},
      {withSolids(R"({"kind": "Wall", "position": [0, 0, 10], "size": [6, 3, 1], "heading": 90})",
                  soldier),
       "levels[4].enemies[0].position: stands inside solids[0]"},
      {withSolids("", R"({"kind": "Soldier", "position": [0, 0, 10], "route": [[0, 0, 70]]})"),
       "levels[4].enemies[0].route[0]: lies outside the level's ground"},
      {withSolids(
           "", R"({"kind": "Guard", "position": [0, 0, 10], "route": [[0, 0, 20]]}, )" + soldier),
       "levels[4].enemies[0].route: only soldiers walk routes"},
      // Each objective type brings what it needs, and only that.
      {level5(R"("number": 5, "mission": "Mission2", )" + spawn + R"(, "enemies": [)" + soldier +
              "], " + volumes),
       "levels[4]: a Mission2 level needs \"objective\": {\"car\": ...}"},
      {level5(R"("number": 5, "mission": "Mission2", )" + spawn +
              R"(, "objective": {"car": {"route": [[0, 0, 0]], "speed": 5}}, "enemies": [)" +
              soldier + "], " + volumes),
       "levels[4].objective.car.route: expected a list of 2 to 32 points"},
      {level5(R"("number": 5, "mission": "Mission1", )" + spawn +
              R"(, "objective": {"goal": [0, 0, 50]}, "enemies": [)" + soldier + "], " + volumes),
       "levels[4].objective.goal: a Mission1 level has no objective entry"},
      {level5(R"("number": 5, "mission": "Mission4", )" + spawn +
              R"(, "objective": {"bomb": [0, 0, -35]}, "enemies": [)" + soldier + "], " + volumes),
       "levels[4].objective.bomb: a Mission4 level has only \"goal\" here"},
      // The bomb is placed where a player who stays at the start dies, yet not on the start.
      {level5(R"("number": 5, "mission": "Mission5", )" + spawn +
              R"(, "objective": {"bomb": [0, 0, -32]}, "enemies": [)" + soldier + "], " + volumes),
       "levels[4].objective.bomb: the bomb must lie 3 to under 8 m from the spawn point, found 8 "
       "m"},
      {level5(R"("number": 5, "mission": "Mission5", )" + spawn +
              R"(, "objective": {"bomb": [0, 0, -39]}, "enemies": [)" + soldier + "], " + volumes),
       "levels[4].objective.bomb: the bomb must lie 3 to under 8 m from the spawn point, found 1 "
       "m"},
      {level5(R"("number": 5, "mission": "Mission6", )" + spawn +
              R"(, "objective": {"follower": {"position": [0, 0, 0], "followRange": 2}}, )"
              R"("enemies": [)" +
              soldier + "], " + volumes),
       "levels[4].objective.follower.followRange: expected an integer from 4 to 200, found 2"},
      // The first six levels have their fixed types, and every mode has all six.
      {level5(R"("number": 5, "mission": "Mission1", )" + spawn + R"(, "enemies": [)" + soldier +
              "], " + volumes),
       "levels[1].mission: level 2 must be Mission2, found Mission1"},
      {level5(R"("number": 5, "mission": "Mission1", )" + spawn + R"(, "enemies": [)" + soldier +
              "], " + volumes),
       "levels 21 to 30 have no Mission5 level; every mode needs all six mission types"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ContentErrors found = LoadText(c.text);
    ASSERT_FALSE(found.empty());
    bool mentioned = false;
    for (const std::string& error : found)
      mentioned |= error.find(c.expected) != std::string::npos ||
                   WithoutLine(error).find(c.expected) != std::string::npos;
    EXPECT_TRUE(mentioned) << "first error: " << found.front();
    for (const std::string& error : found)
      EXPECT_NE(WithoutLine(error).rfind("(no line) ", 0), 0u) << "every error names its line";
    // What was read before stays.
    ASSERT_EQ(LevelCatalogue::Levels().size(), 30u);
    EXPECT_EQ(LevelCatalogue::Levels()[4].enemies.size(), enemiesBefore);
  }
}

}  // namespace
}  // namespace sp
