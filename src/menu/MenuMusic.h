#pragma once
#include "platform/Component.h"

namespace sp {

// The menu's background music: starts the looping source on this object whenever the object is
// shown (the source stops by itself when it is hidden), so the sound switch shows or hides it.
class MenuMusic : public Component {
  SP_COMPONENT(MenuMusic)
 public:
  void OnEnable() override;
};

}  // namespace sp
