#pragma once
// Shows its object for a moment each time it appears (a coin award): it fades in, stays, fades
// out and hides itself, through the clip "fade" of the animation player on the same object.
#include "platform/core/Component.h"

namespace sp {

class FadeAway : public Component {
  SP_COMPONENT(FadeAway)
 public:
  float seconds = 1.6f;  // from appearing to gone

  // The clip that fades the object, for its animation player.
  static constexpr const char* kClip = "fade";

  void Awake() override;
  void OnEnable() override;
  // Bound to the end of the clip.
  void Hide();
};

}  // namespace sp
