/*
 * Plays the object's AudioSource each time it is enabled; without a source it does nothing.
 */
#include "behaviours/SceneMusic.h"

#include "platform/core/SceneObject.h"
#include "platform/media/AudioSource.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(SceneMusic, ) {}

void SceneMusic::OnEnable() {
  if (AudioSource* source = Object().GetComponent<AudioSource>()) source->Play();
}

}  // namespace sp
