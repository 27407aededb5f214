#include "selection/PlayButtonCue.h"

#include "platform/reflect/ClassBuilder.h"

namespace sp {

void PlayButtonCue::ShowPlayButton() {
  if (PlayButton) PlayButton->SetActive(true);
}

SP_DESCRIBE(PlayButtonCue, c) {
  c.Field("PlayButton", &PlayButtonCue::PlayButton);
  c.Operation("ShowPlayButton", &PlayButtonCue::ShowPlayButton);
}

}  // namespace sp
