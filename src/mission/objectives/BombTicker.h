#pragma once
// The planted bomb's warning: its lamp blinks and it beeps once a second of game time, so the
// player knows it is armed.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioClip.h"

namespace sp {

class BombTicker : public Component {
  SP_COMPONENT(BombTicker)
 public:
  Handle<SceneObject> lamp;
  AudioClip beep;
  float interval = 1;

  void Start() override;

 private:
  Routine Tick();
};

}  // namespace sp
