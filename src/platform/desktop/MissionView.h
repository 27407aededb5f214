#pragma once
// The mission seen from above, drawn under the HUD while "GamePlay" is active: the floors (boxes
// whose top is the floor plane) over a darker outside with a grid, walls and blocks (other solid
// colliders), trigger volumes as outlines, the player (tagged "Player") with the way it faces,
// every other tagged body with a solid sphere as an enemy, characters that lost their collider as
// the fallen, free moving bodies (grenades) as dots, and the map markers the game hangs on its
// objects (images without a screen rectangle) in their colours. The view follows the player.
#include "platform/core/Vec3.h"

namespace sp {

class Painter;
class Runtime;
class Viewport;

class MissionView {
 public:
  // Reference pixels per metre of the level.
  static constexpr float kPixelsPerMetre = 6;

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
