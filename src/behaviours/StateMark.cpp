/*
 * Copies the watched object's state onto the mark's active flag, and leaves the mark as it is
 * while either handle yields no object.
 */
#include "behaviours/StateMark.h"

#include "platform/reflect/ClassBuilder.h"
#include "platform/ui/Button.h"

namespace sp {

SP_DESCRIBE(StateMark, c) {
  c.Field("watched", &StateMark::watched);
  c.Field("watchInteractable", &StateMark::watchInteractable);
  c.Field("inverted", &StateMark::inverted);
  c.Field("mark", &StateMark::mark);
}

void StateMark::LateUpdate() {
  SceneObject* object = watched.Get();
  SceneObject* shows = mark.Get();
  if (!object || !shows) return;
  bool state = object->ActiveSelf();
  if (watchInteractable) {
    const Button* button = object->GetComponent<Button>();
    // A watched object without a button counts as the state not holding, which shows an inverted
    // mark.
    state = button && button->Enabled() && button->interactable;
  }
  shows->SetActive(state != inverted);
}

}  // namespace sp
