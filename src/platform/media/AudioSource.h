#pragma once
// A component that plays clips from its object: one-shots, or its own clip (looping music). A
// looping clip stops when the source is disabled, hidden or destroyed.
#include "platform/core/Component.h"
#include "platform/media/AudioClip.h"

namespace sp {

class AudioSource : public Component {
  SP_COMPONENT(AudioSource)
 public:
  AudioClip clip;
  bool loop = false;
  bool mute = false;

  void PlayOneShot(const AudioClip& oneShot);
  // Plays `clip` (looping when `loop`).
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }

  void OnDisable() override { Stop(); }

 private:
  bool playing_ = false;
};

}  // namespace sp
