#pragma once
// The game's questions to the collision world: ray casts (shots, lines of sight) and overlap
// tests (blasts), over the colliders of the shown objects.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Vec3.h"

namespace sp {

class Collider;
class CollisionWorld;
class Component;
class SceneObject;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;  // of the surface hit, pointing back towards the ray's origin side
  float distance = 0;
};

class Physics {
 public:
  Physics();
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // The nearest solid (non-trigger) collider along the ray within maxDistance. The colliders of
  // `ignore` and of its children are passed through (a shooter's own body).
  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                    const SceneObject* ignore = nullptr) const;
  // Whether a solid collider lies between two points (`ignore` as for Raycast).
  bool Linecast(const Vec3& from, const Vec3& to, const SceneObject* ignore = nullptr) const;
  // Every collider (triggers included) touching the sphere, in the order they were made.
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius) const;
  // Tells the world that a collider's `center` or size changed (a crouching body's hit box).
  void Refresh(const Component& shape);

  // The collision world itself, for the runtime's physics components.
  CollisionWorld& World() const { return *world_; }

 private:
  std::unique_ptr<CollisionWorld> world_;
};

}  // namespace sp
