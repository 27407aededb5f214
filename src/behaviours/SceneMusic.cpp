#include "behaviours/SceneMusic.h"

#include "platform/AudioSource.h"
#include "platform/ClassBuilder.h"
#include "platform/SceneObject.h"

namespace sp {

SP_DESCRIBE(SceneMusic, ) {}

void SceneMusic::OnEnable() {
  if (AudioSource* source = Object().GetComponent<AudioSource>()) source->Play();
}

}  // namespace sp
