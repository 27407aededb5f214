#pragma once
// One level of the mission scene as content/levels.json describes it: its ground, the solids that
// stand on it (walls, crates, buildings, ramps, cars), where the player starts, which enemies
// stand where and which routes they patrol, the volumes that end the mission when the player
// walks into them, and the level's objective type with what its objective needs.
#include <string>
#include <vector>

#include "mission/EnemyKind.h"
#include "mission/Mission.h"
#include "mission/SolidKind.h"
#include "mission/objectives/ObjectiveSetup.h"
#include "platform/core/Vec3.h"

namespace sp {

struct LevelData {
  // One enemy, where he stands at the start (his post) and, for a soldier, the points he walks
  // through in turn while unaware, back to his post after the last.
  struct Enemy {
    EnemyKind kind = EnemyKind::Soldier;
    Vec3 position;
    float heading = 0;  // degrees about the vertical axis; 0 faces +z
    std::vector<Vec3> route;
  };
  // Something solid on the ground: `position` is the middle of its base, `size` its full width
  // (x), height (y) and depth (z) before it is turned by `heading` degrees about the vertical.
  struct Solid {
    SolidKind kind = SolidKind::Wall;
    Vec3 position;
    Vec3 size;
    float heading = 0;
    std::string name;   // the object's name; empty: the kind and a number
    std::string color;  // empty: the kind's own
    // Houses only: the sides with a door (front is +z before the heading, then right, back,
    // left).
    std::vector<int> doors;
  };
  // An axis-aligned box: walking into it loses the mission.
  struct Volume {
    Vec3 center;
    Vec3 size;
    bool Contains(const Vec3& p) const {
      return p.x >= center.x - size.x / 2 && p.x <= center.x + size.x / 2 &&
             p.y >= center.y - size.y / 2 && p.y <= center.y + size.y / 2 &&
             p.z >= center.z - size.z / 2 && p.z <= center.z + size.z / 2;
    }
  };

  int number = 0;
  Mission mission = Mission::Mission1;
  // The level's ground: a width (x) by depth (z) area around the origin, fenced by a wall, and
  // its colour.
  float width = 100;
  float depth = 100;
  std::string ground;
  Vec3 spawnPosition;
  Vec3 spawnRotation;
  std::vector<Solid> solids;
  std::vector<Enemy> enemies;
  std::vector<Volume> gameOverVolumes;
  ObjectiveSetup objective;

  // The enemy tally's total: every enemy of the level can die, whichever kit it comes from.
  int EnemyTotal() const { return static_cast<int>(enemies.size()); }
  int CountOf(EnemyKind kind) const {
    int n = 0;
    for (const Enemy& e : enemies) n += e.kind == kind;
    return n;
  }
};

}  // namespace sp
