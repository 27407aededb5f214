#pragma once
// The runtime's audio: one-shot clips overlap freely, looping clips (music) play until stopped,
// and one global pause silences everything; the music and the effects each have a volume. Every
// one-shot and the volumes are recorded for the scenario checks.
#include <string>
#include <vector>

#include "platform/media/AudioClip.h"

namespace sp {

class AudioSink;

class AudioService {
 public:
  // Where the sounds go from now on; it gets the volumes at once.
  void SetSink(AudioSink* sink);
  void PlayOneShot(const AudioClip& clip);
  void PlayLoop(const AudioClip& clip);
  void StopLoop(const AudioClip& clip);
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  // The music's and the effects' volume, each kept within 0 (silent) to 1 (full).
  void SetVolumes(float music, float effects);
  float MusicVolume() const { return musicVolume_; }
  float EffectsVolume() const { return effectsVolume_; }
  // Names of the one-shot clips played since the start or the last ClearPlayed().
  const std::vector<std::string>& Played() const { return played_; }
  void ClearPlayed() { played_.clear(); }

 private:
  AudioSink* sink_ = nullptr;
  bool paused_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
  std::vector<std::string> played_;
};

}  // namespace sp
