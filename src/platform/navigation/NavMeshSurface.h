#pragma once
// The walkable ground of a level for the characters that find their way on it: a navigation
// mesh (Recast) baked from the solids in the collision world when it is first needed, and the
// crowd (Detour) that moves the agents on it, steering them around each other. Put it on the
// level's root object: the area is `size` around `center` (local), or, when `size` is zero, the
// bounds of the solids under the object. It stays unbaked, and costs nothing, until an agent asks
// for a way. The crowd moves in the surface's update, before the updates of the components made
// after it (the level's characters), so what they decide starts in the next frame; it steers 30
// times a second, and in the frames between its agents keep the velocity it gave them.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec3.h"

namespace sp {

class NavMeshAgent;

class NavMeshSurface : public Component {
  SP_COMPONENT(NavMeshSurface)
 public:
  Vec3 center;
  Vec3 size;  // zero: the bounds of the solids under this object
  float cellSize = 0.4f;
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float agentMaxClimb = 0.35f;
  float agentMaxSlope = 45;
  int maxAgents = 48;  // room in the crowd, at least; it also holds every agent under the surface

  NavMeshSurface();
  ~NavMeshSurface() override;

  // Bakes the mesh (or takes one baked before from the same solids); false when no walkable
  // ground is left. Logs why once.
  bool Ready();
  bool IsBaked() const;
  // The nearest point of the mesh within `reach` (metres, horizontally; half that vertically).
  std::optional<Vec3> ClosestPoint(const Vec3& point, float reach) const;
  // The length of the shortest way from one point to another over the mesh, if there is one.
  std::optional<float> PathLength(const Vec3& from, const Vec3& to) const;
  // Whether the straight walk from one point to another stays on the mesh.
  bool StraightWalk(const Vec3& from, const Vec3& to) const;

  void Update() override;
  void OnDisable() override;

  // --- used by agents ---
  int Join(NavMeshAgent& agent);
  void Leave(int index);
  std::optional<Vec3> Target(int index, const Vec3& point);
  void Retune(int index, const NavMeshAgent& agent);

 private:
  // Puts the agent's crowd body where its character stands.
  void Place(int index, const Vec3& point);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sp
