#include "menu/MenuMusic.h"

#include "platform/ClassBuilder.h"
#include "platform/SceneObject.h"

namespace sp {

SP_DESCRIBE(MenuMusic, ) {}

void MenuMusic::OnEnable() {
  if (AudioSource* source = Object().GetComponent<AudioSource>()) source->Play();
}

void MenuMusic::OnDisable() {
  if (AudioSource* source = Object().GetComponent<AudioSource>()) source->Stop();
}

}  // namespace sp
