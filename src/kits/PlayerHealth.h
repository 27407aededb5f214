#pragma once
// The player's hit points with the health bar, the hit-point text and the health-pack count on
// the HUD. At 1.0 hit points or less the mission is lost, checked every frame. A health pack
// from the stock "GiveHealth" restores full health. Each hurt is remembered (when, and from
// where, when the attacker says) for the HUD's red flash and the arc that points at the danger.
#include "kits/Hurtable.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec3.h"
#include "platform/ui/Text.h"
#include "profile/KeyCatalogue.h"
#include "profile/WatchedKey.h"

namespace sp {

class PlayerHealth : public Component, public Hurtable {
  SP_COMPONENT(PlayerHealth)
 public:
  float hitPoints = 100;
  float maxHitPoints = 100;
  Handle<SceneObject> healthBar;  // the bar's fill: its width follows the hit points
  float healthBarWidth = 300;     // the fill's width at full health, in reference pixels
  Handle<Text> healthText;
  Handle<Text> healthPackText;

  // Hurt by a shot or a blast; a hit that says where it came from points the HUD's arc there.
  void TakeHit(const Hit& hit) override;
  // Bound to the health-pack button: full health for one pack, when hurt and a pack is owned.
  void UseHealthPack();
  void Update() override;

  static constexpr float kDeathThreshold = 1.0f;

  double lastHurtAt = -1;      // game time of the last hurt
  Vec3 lastHurtFrom;           // where it came from
  bool lastHurtKnown = false;  // whether the attacker said where it was

 private:
  WatchedKey<int> healthPacks_{keys::giveHealth};
};

}  // namespace sp
