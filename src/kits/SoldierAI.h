#pragma once
// An enemy soldier of the NPC kit. It stands until it sees the player within its notice range,
// reacts, closes in to its attack range and shoots while it has a clear line of fire. Its
// death is reported to the mission once, in the frame its health reaches 0: statistics, coin
// award, tally, minimap icon, the scene's death calls (`onDeath`), then it lies dead.
#include <vector>

#include "kits/SoldierState.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioClip.h"
#include "platform/physics/CharacterController.h"
#include "platform/reflect/OperationBinding.h"

namespace sp {

class SoldierAI : public Component {
  SP_COMPONENT(SoldierAI)
 public:
  // Whether soldiers act at all (notice, move, shoot); a dying soldier is reported either way.
  static inline bool aiActive = true;

  float health = 100;
  float noticeRange = 25;
  float attackRange = 14;
  float moveSpeed = 3.5f;
  float reactionTime = 0.6f;  // seconds between noticing the player and moving
  float fireInterval = 1;
  float shotDamage = 6;
  float accuracy = 0.5f;  // chance that a shot with a clear line of fire hits
  float eyeHeight = 1.5f;
  SoldierState state = SoldierState::Idle;
  float distanceToPlayer = 0;
  Handle<SceneObject> minimapIcon;
  AudioClip fireSound;
  // What the scene wants told of this soldier's death (an objective counting kills).
  std::vector<OperationBinding> onDeath;

  void Start() override;
  void Update() override;
  // Hurt by a shot or a blast; a soldier that is shot notices the player.
  void ApplyDamage(float amount);

  bool Alive() const { return state != SoldierState::Dead && health > 0; }

 private:
  void Die();
  void Think(SceneObject& player);
  bool SeesPlayer(SceneObject& player) const;
  void Face(const Vec3& point);
  void ShootAt(SceneObject& player);
  Vec3 Eye() const;
  Vec3 AimPoint(const SceneObject& player) const;

  Handle<SceneObject> player_;
  Handle<CharacterController> body_;
  double reactedAt_ = 0;
  double nextShotAt_ = 0;
};

}  // namespace sp
