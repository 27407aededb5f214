#pragma once
// Base of the collision shapes (box, sphere). A collider is part of the collision world while it
// is enabled on a shown object, so the colliders of hidden level groups cost nothing.
//   - A solid collider is hit by ray casts and blocks characters and rigid bodies.
//   - A trigger blocks nothing and is not hit by ray casts; it reports the moving bodies (rigid
//     bodies and character controllers) that enter it.
//   - A solid collider on a character (an object with a character controller) is the character's
//     hit box: rays and blasts find it, while the controller's capsule does the blocking.
//   - A solid collider on a rigid body moves with it; on a kinematic rigid body (a solid the game
//     drives, such as a car) it also blocks characters.
// The shape sits at `center`, a point in the object's local space, turned with the object (a box
// follows the object's rotation) and scaled by its world scale. Move objects with colliders
// through SetPosition and SetEulerAngles (or their controller or rigid body): the world sees the
// move at its next query. A change of `center` or of a shape's size is seen when the object next
// moves, when Physics::Refresh is called, or when the collider is shown again.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Vec3.h"

namespace sp {

struct PhysicsProxy;

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center;  // the shape's middle in the object's local space

  Collider();
  // The shape's middle in the world.
  Vec3 WorldCenter() const;
  // Creation order, used to report contacts in the order the colliders were made.
  std::uint64_t Serial() const { return serial_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CollisionWorld;
  PhysicsProxy* proxy_ = nullptr;
  std::uint64_t serial_;
};

}  // namespace sp
