#pragma once
// A grenade in flight: it rolls to a stop once it lands, bursts when its fuse runs out, and hurts
// everything within its blast radius that can take damage and that the blast reaches (enemies,
// and the player too when standing too close in the open); soldiers within earshot hear it.
#include "platform/core/Component.h"
#include "platform/media/AudioClip.h"

namespace sp {

class ThrownGrenade : public Component {
  SP_COMPONENT(ThrownGrenade)
 public:
  float fuseTime = 2.5f;
  float blastRadius = 6;
  float blastDamage = 150;
  float rollingDrag = 8;  // the body's drag once on the ground
  AudioClip blastSound;

  void Start() override;
  void FixedUpdate() override;

 private:
  Routine Fuse();
  void Explode();
};

}  // namespace sp
