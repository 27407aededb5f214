#pragma once
// The player's controls on a keyboard: W, A, S, D and the arrows feed the movement axes
// "Vertical" and "Horizontal" while any of them is held (the stick has them otherwise); Space
// jumps, C crouches, Shift runs while held, F or Return fires while held, R reloads, Z and the
// mouse wheel zoom, Q changes the gun, E picks a gun up, X drops it, G throws a grenade and H
// uses a health pack.
#include "kits/FpsController.h"
#include "kits/PlayerHealth.h"
#include "kits/WeaponHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace sp {

class KeyboardControls : public Component {
  SP_COMPONENT(KeyboardControls)
 public:
  Handle<FpsController> body;
  Handle<WeaponHolder> weapons;
  Handle<PlayerHealth> health;

  void Update() override;

 private:
  bool steering_ = false;  // the movement axes hold the keys' values
  bool runHeld_ = false;   // the run was switched on by holding Shift
};

}  // namespace sp
