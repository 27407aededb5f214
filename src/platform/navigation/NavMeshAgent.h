#pragma once
// A character that finds its way over the navigation surface of the level it belongs to (the
// first NavMeshSurface among its parents). SetDestination plans a way there; the surface's crowd
// then steers the agent along it and around the other agents on their way, and moves its
// character controller (which keeps it out of walls and other characters) at up to `speed`. The
// agent is in the crowd while it has a destination: it leaves when it stops, is hidden or
// disabled.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec3.h"
#include "platform/physics/CharacterController.h"

namespace sp {

class NavMeshSurface;

class NavMeshAgent : public Component {
  SP_COMPONENT(NavMeshAgent)
 public:
  float speed = 3.5f;
  float acceleration = 20;
  float radius = 0.4f;
  float height = 1.8f;
  float stoppingDistance = 0.3f;
  float gravity = 9.81f;

  // Plans a way to the point of the mesh nearest to `point`. False when there is no surface,
  // no mesh near the agent or the point, or no room in the crowd.
  bool SetDestination(const Vec3& point);
  // Stands still at once and forgets the destination.
  void Stop();
  // A new top speed, from now on.
  void SetSpeed(float metresPerSecond);
  bool HasDestination() const { return hasDestination_; }
  // Where it is going (the point of the mesh it aims at).
  const Vec3& Destination() const { return destination_; }
  // Within the stopping distance of the destination (also true with no destination).
  bool Arrived() const;
  // The straight distance left to the destination.
  float RemainingDistance() const;
  // Held back on its way for a while by something the crowd does not steer round (a body
  // standing in a doorway, a wall's corner).
  bool Stuck() const;
  // How fast it moved in the last frame (metres per second, horizontal).
  const Vec3& Velocity() const { return velocity_; }
  NavMeshSurface* Surface();

  void OnDisable() override;

 private:
  friend class NavMeshSurface;
  // The surface's crowd moved the agent's crowd body: move the character after it.
  void Follow(const Vec3& crowdVelocity, float dt);

  Handle<NavMeshSurface> surface_;
  Handle<CharacterController> body_;
  int index_ = -1;  // in the surface's crowd
  bool hasDestination_ = false;
  Vec3 destination_;
  Vec3 velocity_;
  float fallSpeed_ = 0;
  float stuckFor_ = 0;
};

}  // namespace sp
