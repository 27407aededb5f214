#pragma once
// Brings back the missions panel's Play button, which closing a mission sub-panel hides: the
// slide-in clip of each sub-panel calls ShowPlayButton() as an event when the panel has arrived.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class PlayButtonCue : public Component {
  SP_COMPONENT(PlayButtonCue)
 public:
  Handle<SceneObject> PlayButton;

  void ShowPlayButton();
};

}  // namespace sp
