#pragma once
// What a level's objective needs besides its enemies, as its "objective" entry in
// content/levels.json gives it; each mission type has its own part and no other:
//   Mission2  "car": {"route": [[x, y, z], ...], "speed": metres per second}
//             the special car starts at the first point and drives through the others;
//   Mission4  "goal": [x, y, z], the point the player must reach in time;
//   Mission5  "bomb": [x, y, z], where the bomb is placed, within 8 m of the spawn point;
//   Mission6  "follower": {"position": [x, y, z], "followRange": metres}, the companion.
// Mission1 and Mission3 levels have no objective entry.
#include <optional>
#include <string>
#include <vector>

#include "mission/Mission.h"
#include "platform/content/ContentFile.h"
#include "platform/core/Vec3.h"

namespace sp {

struct ObjectiveSetup {
  struct Car {
    std::vector<Vec3> route;
    float speed = 0;
  };
  struct Follower {
    Vec3 position;
    int followRange = 0;
  };

  std::optional<Car> car;
  std::optional<Vec3> goal;
  std::optional<Vec3> bomb;
  std::optional<Follower> follower;

  // The bomb must be placed closer than this to the spawn point (a player who stays put dies),
  // and far enough from it that the player does not start on the placing point.
  static constexpr float kBombReach = 8;
  static constexpr float kBombClearance = 3;

  // Reads the entry "objective" of the level at `path` (which may be absent where the type needs
  // none) and checks it against the level's type and spawn point.
  static std::optional<ObjectiveSetup> Read(const ContentFile& file, const nlohmann::json& level,
                                            const std::string& path, Mission mission,
                                            const Vec3& spawn, ContentErrors& errors);
};

}  // namespace sp
