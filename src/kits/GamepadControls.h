#pragma once
// The player's controls on a gamepad, as the window reads one: the move stick walks, the right
// trigger fires while pulled past half way, the left trigger zooms in while pulled, and the face
// buttons jump (bottom), crouch (right), reload (left) and change the gun (top). The look stick
// is the touch kit's look (TouchLook). Like the keys, the pad stands in for the on-screen
// controls: while a mission hides the stick the move stick walks nobody, and while it hides FIRE
// the trigger fires nothing.
#include "kits/FpsController.h"
#include "kits/WeaponHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class GamepadControls : public Component {
  SP_COMPONENT(GamepadControls)
 public:
  Handle<FpsController> body;
  Handle<WeaponHolder> weapons;
  Handle<SceneObject> moveControl;  // the on-screen stick; unset, the pad always walks

  void Update() override;

 private:
  bool steering_ = false;    // the movement axes hold the stick's values
  bool zoomPulled_ = false;  // the left trigger was pulled in the last frame
};

}  // namespace sp
