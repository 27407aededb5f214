#pragma once
// The mission seen from above, drawn into the rectangle of a map view: floors (boxes whose top
// is the floor plane) over a darker outside with a grid, the footprints of the level's meshes
// in their colours, walls and blocks (other solid colliders), the player (tagged "Player") as
// an arrow, every other tagged body with a solid sphere as an enemy, characters that lost their
// collider as the fallen, free moving bodies (grenades) as dots, and the map markers the game
// hangs on its objects (images without a screen rectangle) in their colours. The followed
// object sits in the middle, facing up.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/Rgba.h"
#include "platform/core/Vec3.h"
#include "platform/ui/UiRect.h"

namespace sp {

class Component;
class MapView;
class Painter;
class Runtime;

class MissionView {
 public:
  explicit MissionView(Painter& painter) : painter_(painter) {}

  // Tells which models have a skeleton: characters, drawn as bodies rather than footprints.
  void SetRiggedTest(std::function<bool(const std::string&)> rigged) {
    rigged_ = std::move(rigged);
  }
  // Draws the map into a rectangle of window pixels.
  void Draw(const Runtime& runtime, const MapView& map, const UiRect& box);

 private:
  // A point of the ground (x, z) to window pixels.
  glm::vec2 ToMap(float x, float z) const;
  // A footprint: the box of the ground around (x, z) of that size, turned with its object.
  void FillFootprint(const Vec3& centre, const Vec3& size, float yawDegrees, const Rgba& colour);
  // The layers of the map, bottom up: the meshes' footprints, the grid, the colliders no mesh
  // shows, thrown bodies and the fallen, the game's markers.
  void DrawMeshes(const std::vector<Component*>& all);
  void DrawGrid(float reach);
  void DrawColliders(const std::vector<Component*>& all);
  void DrawBodies(const std::vector<Component*>& all);
  void DrawMarkers(const std::vector<Component*>& all);

  Painter& painter_;
  std::function<bool(const std::string&)> rigged_;
  glm::vec2 middle_{0};
  Vec3 centre_;
  float pixelsPerMetre_ = 1;
  float cos_ = 1, sin_ = 0;
};

}  // namespace sp
