/*
 * Plays the object's own audio source on each enable; an object without one stays silent.
 */
#include "menu/MenuMusic.h"

#include "platform/AudioSource.h"
#include "platform/ClassBuilder.h"
#include "platform/SceneObject.h"

namespace sp {

SP_DESCRIBE(MenuMusic, ) {}

void MenuMusic::OnEnable() {
  if (AudioSource* source = Object().GetComponent<AudioSource>()) source->Play();
}

}  // namespace sp
