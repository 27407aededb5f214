#pragma once
// An enemy soldier of the NPC kit. Unaware, he stands at his post or walks his route. He notices
// the player when he sees him (within his notice range and, while unaware, his field of view,
// with a clear line), and reacts to a shot or a blast he hears, to a hit and to a comrade's
// shout. After his reaction time he fights: he takes cover near the player and peeks out to
// fire, fires from the open when no cover is near, closes in from cover to cover on a player he
// cannot see, and goes round to flank a player who stays hidden. Only so many of his squad close
// in or go round at once; while he waits his turn he holds where he stands and fires at the
// player when he sees him. When he is hit or hears a shot he shouts to his comrades within
// earshot. He finds his way over the level's navigation mesh, moving with its crowd. His death
// is reported to the mission once, in the frame his health reaches 0: statistics, coin award,
// tally, minimap icon, the scene's death calls (`onDeath`), then he lies dead.
#include <vector>

#include "kits/CoverSpot.h"
#include "kits/Hurtable.h"
#include "kits/SoldierState.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioClip.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/OperationBinding.h"

namespace sp {

class SoldierSquad;

class SoldierAI : public Component, public Hurtable {
  SP_COMPONENT(SoldierAI)
 public:
  // Whether soldiers act at all (notice, move, shoot); a dying soldier is reported either way.
  static inline bool aiActive = true;

  // His tuning, which every soldier gets from content/soldiers.json as he is made.
  float health{};
  float noticeRange{};
  float sightAngle{};  // degrees: how wide he looks while unaware
  float hearingRange{};
  float alertRange{};  // how far his shout reaches his comrades
  float attackRange{};
  float moveSpeed{};     // running, in the fight
  float walkSpeed{};     // on his route
  float reactionTime{};  // seconds between noticing and acting
  float fireInterval{};
  float shotDamage{};
  // The chance that a shot with a clear line hits: accuracyNear up to accuracyNearRange metres,
  // falling evenly to accuracyFar at accuracyFarRange and beyond.
  float accuracyNear{};
  float accuracyNearRange{};
  float accuracyFar{};
  float accuracyFarRange{};
  float hideTime{};    // down behind cover
  float peekTime{};    // out of it, firing
  float flankAfter{};  // seconds the player may stay hidden before he goes round
  float eyeHeight = 1.5f;
  float crouchEyeHeight = 0.9f;
  float crouchBodyHeight = 0.7f;  // where his hit box sits while he is down
  SoldierState state = SoldierState::Idle;
  float distanceToPlayer = 0;
  bool crouching = false;                  // down behind cover
  bool seesPlayer = false;                 // at his last look
  Vec3 lastKnown;                          // where he believes the player is
  std::vector<Handle<SceneObject>> route;  // the points he walks through while unaware
  Handle<SceneObject> minimapIcon;
  AudioClip fireSound;
  // What the scene wants told of this soldier's death (an objective counting kills).
  std::vector<OperationBinding> onDeath;

  SoldierAI();
  void Start() override;
  void Update() override;
  void OnDisable() override;
  // Hurt by a shot or a blast; a soldier that is hit knows where the one who hit him is.
  void TakeHit(const Hit& hit) override;
  // A shot or blast heard at `where`.
  void Hear(const Vec3& where);
  // A comrade's shout that the player is at `where`.
  void Warn(const Vec3& where);

  bool Alive() const { return state != SoldierState::Dead && health > 0; }
  bool Aware() const { return state != SoldierState::Idle && state != SoldierState::Dead; }
  // Walking or running this frame.
  bool Moving() const;
  // Out of cover, firing.
  bool Peeking() const { return state == SoldierState::Cover && peeking_; }
  float HitChance(float distance) const;
  // Holds one of his squad's places to close in.
  bool Advancing() const { return advancing_; }

 private:
  friend class SoldierSquad;

  void Die();
  void Think(SceneObject& player, double now);
  // Looks for the player when a look is due (a few times a second), or at once with `force`.
  void Look(SceneObject& player, double now, bool force);
  void Notice(const Vec3& where, bool shout);
  // Chooses what to do next from what he knows.
  void Decide(double now);
  void Patrol();
  void Chase(double now);
  void Attack(SceneObject& player, double now);
  void InCover(double now);
  void Flank(double now);
  void Hold(SceneObject& player, double now);
  // Whether his squad lets him close in now (always, without a squad).
  bool MayAdvance();
  // Closing in or going round: what takes one of the squad's places.
  bool ClosingIn() const;
  // Goes for cover from which to fight (near the player) or to close in (nearer the player than
  // now); false when no cover will do.
  bool TakeCover(double now, bool closingIn);
  void StartFlank(double now);
  void RunTo(const Vec3& point, float speed);
  void Halt();
  void Crouch(bool down);
  void Face(const Vec3& point);
  void FaceWhereGoing();
  void Fire(SceneObject& player, double now);
  Vec3 Eye() const;
  Vec3 Target(const SceneObject& player) const;
  SoldierSquad* Squad();

  Handle<SceneObject> player_;
  Handle<CharacterController> body_;
  Handle<NavMeshAgent> legs_;
  Handle<SphereCollider> hitBox_;
  Handle<SoldierSquad> squad_;
  CoverSpot* cover_ = nullptr;  // the spot he holds (owned by the squad, which outlives him)
  Vec3 post_;
  float standingBodyHeight_ = 1.2f;
  double reactedAt_ = 0;
  double nextShotAt_ = 0;
  double nextLookAt_ = 0;
  double lastSeenAt_ = -1e9;
  double phaseUntil_ = 0;       // end of the hide or peek of the cover rhythm, or of a flank
  double nextCoverLookAt_ = 0;  // when he next looks for cover on the run
  bool peeking_ = false;
  bool closingIn_ = false;
  bool inRange_ = false;    // within attack range at the last look
  bool advancing_ = false;  // holds a place to close in (kept by the squad)
  bool waiting_ = false;    // waits for one
  int lookPhase_ = 0;
  std::size_t routeStep_ = 0;
};

}  // namespace sp
