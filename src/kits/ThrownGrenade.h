#pragma once
// A grenade in flight: it rolls to a stop once it lands, bursts when its fuse runs out, and hurts
// everything within its blast radius that can take damage and that the blast reaches (enemies,
// and the player too when standing too close in the open); soldiers within earshot hear it. Its
// flight leaves a trail of smoke, and the blast is a fireball with smoke and flying debris.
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
  void Update() override;
  void FixedUpdate() override;

  static constexpr double kPuffSeconds = 0.05;
  static constexpr double kTrailDelay = 0.2;

 private:
  Routine Fuse();
  void Explode();
  double nextPuffAt_ = 0;
  double thrownAt_ = -1;
};

}  // namespace sp
