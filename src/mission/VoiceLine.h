#pragma once
// A voice object: when it is switched on it speaks its line, a sound and a subtitle at the bottom
// of the screen that goes away after a few seconds (unless a later line has replaced it).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/media/AudioClip.h"
#include "platform/ui/Text.h"

namespace sp {

class VoiceLine : public Component {
  SP_COMPONENT(VoiceLine)
 public:
  AudioClip clip;
  std::string line;           // the subtitle
  Handle<Text> subtitle;      // the screen's subtitle text; its object is shown with the line
  float subtitleSeconds = 4;  // game time

  void OnEnable() override;
};

}  // namespace sp
