#include "mission/PlayVoice.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void PlayVoice::Start() {
  StartRoutine(Line(1));
}

Handle<SceneObject>& PlayVoice::Sound(int n) {
  // Pointers, so that the returned reference is the field itself; n must lie in 1 to kLines, as
  // slot n sits at index n - 1.
  Handle<SceneObject>* sounds[kLines] = {&Sound1, &Sound2, &Sound3, &Sound4,
                                         &Sound5, &Sound6, &Sound7};
  return *sounds[n - 1];
}

float PlayVoice::Wait(int n) const {
  const float waits[kLines] = {waitForSound1, waitForSound2, waitForSound3, waitForSound4,
                               waitForSound5, waitForSound6, waitForSound7};
  return waits[n - 1];
}

Routine PlayVoice::Line(int n) {
  co_await Seconds(Wait(n));
  // Looked up after the wait, so a slot changed meanwhile counts as it stands now.
  SceneObject* voice = Sound(n).Get();
  if (!voice) {
    GetRuntime().GetLog().Write("PlayVoice: voice line " + std::to_string(n) +
                                " is not set; the lines end here");
    co_return;
  }
  voice->SetActive(true);
  if (n < kLines) StartRoutine(Line(n + 1));
}

SP_DESCRIBE(PlayVoice, c) {
  c.Field("Sound1", &PlayVoice::Sound1);
  c.Field("waitForSound1", &PlayVoice::waitForSound1);
  c.Field("Sound2", &PlayVoice::Sound2);
  c.Field("waitForSound2", &PlayVoice::waitForSound2);
  c.Field("Sound3", &PlayVoice::Sound3);
  c.Field("waitForSound3", &PlayVoice::waitForSound3);
  c.Field("Sound4", &PlayVoice::Sound4);
  c.Field("waitForSound4", &PlayVoice::waitForSound4);
  c.Field("Sound5", &PlayVoice::Sound5);
  c.Field("waitForSound5", &PlayVoice::waitForSound5);
  c.Field("Sound6", &PlayVoice::Sound6);
  c.Field("waitForSound6", &PlayVoice::waitForSound6);
  c.Field("Sound7", &PlayVoice::Sound7);
  c.Field("waitForSound7", &PlayVoice::waitForSound7);
}

}  // namespace sp
