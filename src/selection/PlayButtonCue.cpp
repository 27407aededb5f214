/*
 * Shows the Play button on request, and on enable if the panel is already open.
 */
#include "selection/PlayButtonCue.h"

#include "platform/media/Animator.h"
#include "platform/reflect/ClassBuilder.h"
#include "selection/MissionLevelsInOutAnimations.h"

namespace sp {

void PlayButtonCue::ShowPlayButton() {
  if (PlayButton) PlayButton->SetActive(true);
}

void PlayButtonCue::OnEnable() {
  // The animator is looked up on this component's own object, so the cue must sit beside it;
  // without one, enabling does nothing.
  const Animator* slide = Object().GetComponent<Animator>();
  if (slide && slide->GetBool(MissionLevelsInOutAnimations::kIsOpen)) ShowPlayButton();
}

SP_DESCRIBE(PlayButtonCue, c) {
  c.Field("PlayButton", &PlayButtonCue::PlayButton);
  c.Operation("ShowPlayButton", &PlayButtonCue::ShowPlayButton);
}

}  // namespace sp
