#pragma once
// Brings back the missions panel's Play button, which closing a mission sub-panel hides: the
// slide-in clip of each sub-panel calls ShowPlayButton() as an event when the panel has arrived,
// and a sub-panel that comes back on screen already slid in (its mode left and entered again)
// brings it back at once, since no slide-in will.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class PlayButtonCue : public Component {
  SP_COMPONENT(PlayButtonCue)
 public:
  Handle<SceneObject> PlayButton;

  void ShowPlayButton();
  void OnEnable() override;
};

}  // namespace sp
