#pragma once
// The player's grenade: its ammunition is the grenade stock the game sets every frame. A throw
// asked for by the Gernade control is released in the weapon's next update: a live grenade
// flies from the player's hand, the throw is counted, and the stock drops by one.
#include "kits/Weapon.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class GrenadeWeapon : public Weapon {
  SP_COMPONENT(GrenadeWeapon)
 public:
  Handle<SceneObject> hand;  // where the grenade leaves from; it flies along the hand's forward
  float throwSpeed = 12;
  float throwLift = 4;
  bool throwRequested = false;

  void RequestThrow() { throwRequested = true; }
  void Update() override;

  static constexpr const char* kTemplate = "ThrownGrenade";

 private:
  void Release();
};

}  // namespace sp
