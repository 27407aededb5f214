#pragma once
// Plays the game's sound at the player's volumes: in every frame it hands the music and effects
// volumes of the settings page to the runtime's audio, so a change on the page is heard at once
// and a launch starts at the stored volumes. It survives scene loads; the first is kept.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "profile/WatchedOptions.h"

namespace sp {

class AudioVolumes : public Component {
  SP_COMPONENT(AudioVolumes)
 public:
  static inline Handle<AudioVolumes> instance;

  void Awake() override;
  void Update() override;

 private:
  WatchedOptions options_;
};

}  // namespace sp
