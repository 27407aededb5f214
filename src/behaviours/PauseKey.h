#pragma once
// Escape on a keyboard is the mission's pause button: it presses the pause button while that is
// shown and takes taps, so the game's rules decide what pausing does, and on the pause panel it
// presses the resume button the same way.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"

namespace sp {

class PauseKey : public Component {
  SP_COMPONENT(PauseKey)
 public:
  Handle<Button> pauseButton;
  Handle<Button> resumeButton;

  void Update() override;
};

}  // namespace sp
