#pragma once
// Where sounds really go (SDL audio on the desktop); headless there is none.
#include <string>

namespace sp {

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void PlayOneShot(const std::string& clip) = 0;
  virtual void PlayLoop(const std::string& clip) = 0;
  virtual void StopLoop(const std::string& clip) = 0;
  virtual void SetPaused(bool paused) = 0;
  // How loud the music (looping clips) and the effects (one-shots) play, from 0 (silent) to 1.
  virtual void SetVolumes(float music, float effects) = 0;
};

}  // namespace sp
