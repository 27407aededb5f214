#pragma once
// Shows a mark exactly while a watched object is in a state, so the player can read that state:
// the mark on whichever of Sound On and Sound Off is in effect (the music shown or not), the
// highlight of the gun or the soldier a carousel shows, the lock over a gun not yet bought, the
// closed chest while it can be opened. It looks after every frame's updates, so it follows
// whatever changed the watched object, and it sits on an object that stays shown (a mark that
// is hidden must still be shown again).
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class StateMark : public Component {
  SP_COMPONENT(StateMark)
 public:
  Handle<SceneObject> watched;
  // The state: the watched object's own active flag, or, when set, whether its button is on and
  // interactable (whether it is shown or not).
  bool watchInteractable = false;
  // Show the mark while the state does not hold.
  bool inverted = false;
  Handle<SceneObject> mark;

  void Start() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace sp
