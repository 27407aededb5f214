#pragma once
// The player's controls on a keyboard: W, A, S, D and the arrows feed the movement axes
// "Vertical" and "Horizontal" while any of them is held (the stick has them otherwise); Space
// jumps, C crouches, Shift runs while held, F or Return fires while held, R reloads, Z and the
// mouse wheel zoom (a captured pointer's left button fires, its right one zooms in while held), Q
// changes the gun, E picks a gun up, X drops it, G throws a grenade and H uses a health pack. The
// keys stand in for the on-screen controls: while a mission hides the stick (hold your position)
// the movement keys walk nobody, and while it hides FIRE (the car and bomb runs) F fires nothing.
#include "kits/FpsController.h"
#include "kits/PlayerHealth.h"
#include "kits/WeaponHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class KeyboardControls : public Component {
  SP_COMPONENT(KeyboardControls)
 public:
  Handle<FpsController> body;
  Handle<WeaponHolder> weapons;
  Handle<PlayerHealth> health;
  Handle<SceneObject> moveControl;  // the on-screen stick; unset, the keys always walk

  void Update() override;

 private:
  bool steering_ = false;  // the movement axes hold the keys' values
  bool runHeld_ = false;   // the run was switched on by holding Shift
};

}  // namespace sp
