#pragma once
// The mission seen from above, drawn under the HUD while "GamePlay" is active: the ground with a
// grid, the level's solid colliders as walls and blocks, trigger volumes as outlines, the player
// (the character tagged "Player") with the way it faces, other characters as enemies, and free
// moving bodies (grenades, shots) as small dots. The view follows the player.
#include "platform/Vec3.h"

namespace sp {

class Painter;
class Runtime;
class Viewport;

class MissionView {
 public:
  // Reference pixels per metre of the level.
  static constexpr float kPixelsPerMetre = 12;

  MissionView(Painter& painter, const Viewport& viewport)
      : painter_(painter), viewport_(viewport) {}

  void Draw(const Runtime& runtime);

 private:
  // A world point on the x-z plane to window pixels, around `centre_`.
  float WindowX(float worldX) const;
  float WindowY(float worldZ) const;

  Painter& painter_;
  const Viewport& viewport_;
  Vec3 centre_;
};

}  // namespace sp
