#pragma once
// A gun of the player kit: a magazine with spare rounds, a rate of fire, a reload that takes
// time, a zoom, and shots that are ray casts through the scene (and through the enemies' bodies
// as they are drawn, see BodyHits), passing through the carrier's own body. Soldiers within
// earshot hear every shot. A shot that hits reports itself to the game (KitReports) and hurts
// what it hit. Every shot is seen and heard: a tracer from the muzzle, a mark where it struck
// (blood on a body), and the times of the last hit on an enemy and the last kill, which the HUD
// shows as hit markers.
#include <string>

#include "kits/Weapon.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec3.h"
#include "platform/media/AudioClip.h"
#include "platform/physics/Physics.h"

namespace sp {

class Gun : public Weapon {
  SP_COMPONENT(Gun)
 public:
  int magazineSize = 30;
  int spareAmmo = 90;
  float damage = 25;
  float range = 80;
  float fireInterval = 0.1f;  // seconds between shots
  float reloadTime = 1.5f;
  float zoomFieldOfView = 40;
  bool reloading = false;
  bool dropped = false;  // put down by the player; picked up again from where it lies
  AudioClip fireSound;
  std::string model;           // the mesh of the gun in the player's hands
  Handle<SceneObject> muzzle;  // where its tracers start (the shot's origin without one)
  std::string tracerColor = "#ffe9a8";
  double lastShotAt = -1;  // game time of the last shot
  double lastHitAt = -1;   // ... of the last shot that hit an enemy
  double lastKillAt = -1;  // ... of the last shot that killed one

  // Whether the player can hold this gun now.
  bool Selectable() const { return owned && !dropped; }
  // A shot from the player's aim if the gun is ready (loaded, not reloading, rate of fire);
  // an empty magazine starts a reload instead. Returns whether a shot left the barrel.
  bool TryFire(const Vec3& origin, const Vec3& direction);
  // One shot along the ray, whatever the gun's state; uses a round when there is one. Returns
  // whether it hit something.
  bool Shoot(const Vec3& origin, const Vec3& direction);
  void StartReload();

 private:
  Routine ReloadRoutine();
  // The root of whoever carries the gun: the player, who is named as the one who hit.
  const SceneObject& Carrier() const;
  // A shot that struck `target` (nothing that can be named: null) at `point`.
  void HandleHit(SceneObject* target, const Vec3& point, const Vec3& direction);
  double nextShotTime_ = 0;
};

}  // namespace sp
