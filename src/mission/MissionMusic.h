#pragma once
// The mission's background music: starts the looping source on this object whenever the object
// is shown (the source stops by itself when hidden), so the sound switch shows or hides it.
#include "platform/Component.h"

namespace sp {

class MissionMusic : public Component {
  SP_COMPONENT(MissionMusic)
 public:
  void OnEnable() override;
};

}  // namespace sp
