#pragma once
// Bakes a navigation mesh with Recast: the walkable ground of an area (the floor plane and the
// tops of solids) less what a standing agent cannot pass, given as the solids' boxes. The result
// is Detour's navigation mesh data, ready for a Detour navigation mesh of one tile. Runtime-
// internal: the navigation surface uses it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Vec3.h"
#include "platform/physics/CollisionWorld.h"

namespace sp {

class NavMeshBuilder {
 public:
  // How fine the mesh is and whom it is for.
  struct Settings {
    float cellSize = 0.4f;
    float cellHeight = 0.2f;
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.35f;
    float agentMaxSlope = 45;  // degrees
  };

  // The mesh data for the area between `low` and `high` (the floor plane spans the whole area),
  // or empty when nothing walkable is left; each step that fails adds a line to `problems`.
  static std::vector<unsigned char> Build(const Settings& settings, const Vec3& low,
                                          const Vec3& high, const std::vector<SolidBox>& solids,
                                          std::vector<std::string>& problems);
  // A fingerprint of a build's inputs, to reuse a mesh baked before from the same solids.
  static std::uint64_t Fingerprint(const Settings& settings, const Vec3& low, const Vec3& high,
                                   const std::vector<SolidBox>& solids);
};

}  // namespace sp
