#pragma once
// The touch kit's aim help: while the crosshair crosses a living soldier (no wall before him) the
// look slows, so that a drag or the stick does not swing past him; with auto-fire the gun also
// fires while the crosshair rests on him, from a moment after it got there. Each follows its own
// setting of the player (the slowing on, auto-fire off as a game starts). Auto-fire fires nothing
// while the mission hides the fire control.
#include "kits/WeaponHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "profile/WatchedOptions.h"

namespace sp {

class AimHelp : public Component {
  SP_COMPONENT(AimHelp)
 public:
  Handle<WeaponHolder> weapons;  // its camera gives the crosshair's line; it fires
  float slowdown = 0.35f;        // the look's speed over a soldier, as a share of its own
  float range = 150;             // how far along the crosshair a soldier counts, in metres
  float restBeforeFire = 0.25f;  // seconds of game time on a soldier before auto-fire fires
  bool onSoldier = false;        // the crosshair crossed a soldier in this frame

  void Update() override;
  // What the look is multiplied by now: `slowdown` over a soldier with the aim help on, else 1.
  float LookFactor() const;

 private:
  bool CrosshairOnSoldier() const;

  float rested_ = 0;  // game time the crosshair has stayed on soldiers
  bool slowing_ = false;
  WatchedOptions options_;
};

}  // namespace sp
