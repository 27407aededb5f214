#pragma once
// The collision world behind Physics, on Bullet's collision detection: one collision object per
// collider on a shown object and one capsule per enabled character controller, sorted into roles
// (level solids, moving solids, hit boxes and bodies, triggers, capsules) that decide what each
// query sees. Objects join and leave as their components are shown and hidden, so hidden levels
// cost nothing; moved objects are brought up to date lazily, before the next query. Used by the
// runtime's physics components; game code asks Physics.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Vec3.h"
#include "platform/physics/Physics.h"

namespace sp {

class CharacterController;
class Collider;
class Component;
class SceneObject;

// Where a sweep met something: the part of the motion done before it, the point of contact, and
// the surface's normal there (pointing back at the swept shape).
struct SweepHit {
  float fraction = 1;
  Vec3 point;
  Vec3 normal;
};

// A solid of the level as a turned box in the world (spheres as their bounding boxes).
struct SolidBox {
  const Collider* collider = nullptr;
  Vec3 center;
  Vec3 halfExtents;
  Vec3 eulerAngles;  // world rotation, degrees
};

class CollisionWorld {
 public:
  CollisionWorld();
  ~CollisionWorld();
  CollisionWorld(const CollisionWorld&) = delete;
  CollisionWorld& operator=(const CollisionWorld&) = delete;

  // --- membership: the physics components call these from their enable hooks ---
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(CharacterController& controller);
  void Remove(CharacterController& controller);
  // A rigid body or controller joined, left or changed kind on this object: the roles of the
  // colliders on it and below it are looked at again.
  void Reclassify(const SceneObject& object);
  // The object (and so its children) moved: its shapes are brought up to date before the next
  // query.
  void Moved(const SceneObject& object);
  // A shape's centre or size changed.
  void Refresh(const Component& shape);

  // --- queries ---
  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                    const SceneObject* ignore);
  void OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& found);
  // The triggers that the moving body on `body` touches, in the order they were made. The body's
  // shape is its first collider in the world (returned in `bodyCollider`), else its controller's
  // capsule. Returns false when the object has no shape in the world.
  bool TriggersTouching(const SceneObject& body, std::vector<Collider*>& found,
                        Collider*& bodyCollider);
  // Sweeps the controller's capsule from `feet` by `motion` against what blocks characters.
  std::optional<SweepHit> SweepCapsule(const CharacterController& controller, const Vec3& feet,
                                       const Vec3& motion);
  // Where the capsule standing at `feet` ends up once pushed out of what it overlaps.
  Vec3 Depenetrate(const CharacterController& controller, Vec3 feet);
  // Puts the controller's capsule at `feet` at once, for the sweeps of other characters.
  void PlaceCapsule(const CharacterController& controller, const Vec3& feet);
  // Sweeps a rigid body's collider by `motion` against the solids that block bodies.
  std::optional<SweepHit> SweepBody(const Collider& collider, const Vec3& motion);
  // The level's solids that never move (the ground below the floor plane included).
  void StaticSolids(std::vector<SolidBox>& solids);
  // Counts of the shapes in the world, for tests and benchmarks.
  int ShapeCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sp
