/*
 * Starts the audio source on the same object at each enable, and stays silent without one.
 */
#include "mission/MissionMusic.h"

#include "platform/AudioSource.h"
#include "platform/ClassBuilder.h"
#include "platform/SceneObject.h"

namespace sp {

void MissionMusic::OnEnable() {
  if (AudioSource* source = Object().GetComponent<AudioSource>()) source->Play();
}

SP_DESCRIBE(MissionMusic, ) {}

}  // namespace sp
