#pragma once
#include "platform/AudioSource.h"
#include "platform/Component.h"

namespace sp {

// The menu's background music: the looping source on this object plays while the object is
// shown, so the sound switch is showing or hiding it.
class MenuMusic : public Component {
  SP_COMPONENT(MenuMusic)
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sp
