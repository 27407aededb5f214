#pragma once
// One level of the mission scene as content/levels.json describes it: where the player starts,
// which enemies stand where, the volumes that end the mission when the player walks into them,
// and the level's objective type with what its objective needs.
#include <vector>

#include "mission/EnemyKind.h"
#include "mission/LevelObjective.h"
#include "mission/Mission.h"
#include "platform/core/Vec3.h"

namespace sp {

struct LevelData {
  // One enemy and where it stands at the start.
  struct Enemy {
    EnemyKind kind = EnemyKind::Soldier;
    Vec3 position;
    float heading = 0;  // degrees about the vertical axis; 0 faces +z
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
  Vec3 spawnPosition;
  Vec3 spawnRotation;
  std::vector<Enemy> enemies;
  std::vector<Volume> gameOverVolumes;
  LevelObjective objective;

  // The enemy tally's total: every enemy of the level can die, whichever kit it comes from.
  int EnemyTotal() const { return static_cast<int>(enemies.size()); }
  int CountOf(EnemyKind kind) const {
    int n = 0;
    for (const Enemy& e : enemies) n += e.kind == kind;
    return n;
  }
};

}  // namespace sp
