#pragma once
// An upright capsule the game moves directly (the player, soldiers). Move() sweeps it through the
// collision world: it stops at walls and slides along them, climbs walkable slopes, steps up
// obstacles no higher than `stepOffset`, follows the ground down while grounded, and never walks
// into another character. Nothing falls below the floor plane y = 0, the ground of every level.
// The capsule stands on the object's position (its feet) and is `height` tall.
//
// It makes its object a moving body for triggers: the object's own collider enters triggers, or
// the capsule when it has none; the trigger's components are told only of entering colliders, so
// a body that should set off a volume's game logic (a game-over volume) carries a collider.
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Vec3.h"
#include "platform/physics/CollisionWorld.h"

namespace sp {

struct PhysicsProxy;

class CharacterController : public Component {
  SP_COMPONENT(CharacterController)
 public:
  float radius = 0.5f;
  float height = 2;
  float stepOffset = 0.35f;
  float slopeLimit = 45;  // degrees: steeper ground is a wall

  // Moves by `delta` (metres, world space) as far as the world allows. A move longer than
  // 10 km goes 10 km along its direction; one with a coordinate that is not finite is not made.
  void Move(const Vec3& delta);
  bool IsGrounded() const { return grounded_; }
  // The part of the last move's horizontal motion that was blocked (0: none, 1: all).
  float Blocked() const { return blocked_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CollisionWorld;
  // Sweeps from `feet` along `motion` in up to `sweeps` pieces, following walkable slopes,
  // sliding along walls and off edges. Returns whether it met walkable ground.
  // `first`, when given, is what the first sweep would meet.
  bool Slide(CollisionWorld& world, Vec3& feet, Vec3 motion, float minGroundY, int sweeps,
             std::optional<SweepHit> first = std::nullopt);
  // One try at a move from `feet`: up by `stepLift` (and any upward motion), across, and down
  // to the ground. `steep` tells that it came down on something too steep to stand on.
  Vec3 Travel(CollisionWorld& world, Vec3 feet, const Vec3& delta, float stepLift, bool wasGrounded,
              float minGroundY, bool& steep);

  PhysicsProxy* proxy_ = nullptr;
  bool grounded_ = true;
  float blocked_ = 0;
  bool placed_ = false;  // the feet are where the last move left them
  Vec3 lastFeet_;
};

}  // namespace sp
