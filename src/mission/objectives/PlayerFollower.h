#pragma once
// A companion who walks after the player while the player is within its follow range, and stops
// for good once it has come close: from then on it stands, whatever the player does.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec3.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/MeshRenderer.h"

namespace sp {

class PlayerFollower : public Component {
  SP_COMPONENT(PlayerFollower)
 public:
  Handle<CharacterController> controller;  // its own, taken when it starts
  Vec3 moveDirection;
  float maxForwardSpeed = 0;
  float gravity = 0;
  std::string Idle;  // the model's standing clip
  std::string Walk;  // the model's walking clip
  Handle<SceneObject> targetPlayer;
  int followRange = 0;
  bool isNear = false;

  // Closer than this it stops walking; within kNearDistance it counts as near for good.
  static constexpr float kStopDistance = 3;
  static constexpr float kNearDistance = 5;
  // How fast it turns towards the player: the share of the turn made per second of frame time.
  static constexpr float kTurnRate = 10;

  void Start() override;
  void FixedUpdate() override;

 private:
  // The clip its model is drawn in (the model on its own object, if any).
  void Pose(const std::string& clip);
  void TurnTowards(const Vec3& target, float blend);

  Handle<MeshRenderer> model_;
};

}  // namespace sp
