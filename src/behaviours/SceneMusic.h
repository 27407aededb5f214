#pragma once
#include "platform/core/Component.h"

namespace sp {

// A scene's background music: starts the looping source on this object whenever the object is
// shown (the source stops by itself when it is hidden), so a sound switch that shows or hides the
// object turns the music on and off.
class SceneMusic : public Component {
  SP_COMPONENT(SceneMusic)
 public:
  void OnEnable() override;
};

}  // namespace sp
