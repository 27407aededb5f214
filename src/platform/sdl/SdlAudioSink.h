#pragma once
// The runtime's sounds through an SDL audio device: one-shots overlap (up to a limit, the oldest
// giving way), looping clips play until stopped, and the global pause holds every voice where it
// is; the music (looping clips) and the effects (one-shots) each play at their volume. Samples
// come from ToneSynth, made once per clip name.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/AudioSink.h"

namespace sp {

class Log;

class SdlAudioSink : public AudioSink {
 public:
  // Opens the default output device; without one the sink stays silent and says so in one line,
  // "No sound device: the game is silent", on the terminal and in the log, with none of the
  // sound libraries' own complaints.
  explicit SdlAudioSink(Log& log);
  ~SdlAudioSink() override;
  SdlAudioSink(const SdlAudioSink&) = delete;
  SdlAudioSink& operator=(const SdlAudioSink&) = delete;

  bool IsOpen() const { return device_ != 0; }

  void PlayOneShot(const std::string& clip) override;
  void PlayLoop(const std::string& clip) override;
  void StopLoop(const std::string& clip) override;
  void SetPaused(bool paused) override;
  void SetVolumes(float music, float effects) override;

  static constexpr const char* kNoDevice = "No sound device: the game is silent";

 private:
  struct Voice {
    std::string clip;
    std::shared_ptr<const std::vector<float>> samples;
    std::size_t position = 0;
    bool loop = false;
  };
  static constexpr std::size_t kMaxVoices = 24;

  static void Callback(void* self, std::uint8_t* stream, int length);
  void Mix(float* out, std::size_t count);
  void Add(const std::string& clip, bool loop);

  std::uint32_t device_ = 0;
  // Touched by the audio thread only while the device is locked.
  std::vector<Voice> voices_;
  bool paused_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
  std::map<std::string, std::shared_ptr<const std::vector<float>>> oneShots_, music_;
};

}  // namespace sp
