#pragma once
// The runtime's audio: one-shot clips overlap freely, looping clips (music) play until stopped,
// and one global pause silences everything. Every one-shot is recorded for the scenario checks.
#include <string>
#include <vector>

#include "platform/media/AudioClip.h"

namespace sp {

class AudioSink;

class AudioService {
 public:
  // Where the sounds go from now on; it gets the volumes set so far.
  void SetSink(AudioSink* sink);
  void PlayOneShot(const AudioClip& clip);
  void PlayLoop(const AudioClip& clip);
  void StopLoop(const AudioClip& clip);
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  // The loudness of music and of effects, each from 0 (silent) to 1 (the default), clamped.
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
