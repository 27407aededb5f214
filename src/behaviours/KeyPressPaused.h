#pragma once
#include "platform/core/Component.h"
#include "platform/device/KeyCode.h"

namespace sp {

// Keyboard keys that set the game's time scale in a mission: stop, very slow, slow and normal
// speed. When several go down in one frame, the first in that order wins. They are developer
// keys: live only while the input has them (Input::DeveloperKeys).
class KeyPressPaused : public Component {
  SP_COMPONENT(KeyPressPaused)
 public:
  int motionSlow0 = KeyCode::Alpha0 + 7;   // time scale 0
  int motionSlow1 = KeyCode::Alpha0 + 8;   // time scale 0.05
  int motionMedium = KeyCode::Alpha0 + 9;  // time scale 0.3
  int motionFast = KeyCode::Alpha0;        // time scale 1

  void Update() override;
};

}  // namespace sp
