#pragma once
// The runtime's sounds through SDL_mixer, from the sound files of assets/ (WAV or OGG, by clip
// name): one-shots play on the effects channels and overlap (up to a limit, the oldest giving
// way), a looping clip is music on the music channel (one at a time) until stopped, each channel
// has its volume, and the global pause holds every voice where it is.
//
//   assets/sounds/NAME.wav   a one-shot clip
//   assets/music/NAME.ogg    a looping clip (music)
#include <map>
#include <string>

#include "platform/media/AudioSink.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace sp {

class Log;

class SdlAudioSink : public AudioSink {
 public:
  // Opens the default output device; without one the sink stays silent and says so in one line,
  // "No sound device: the game is silent", on the terminal and in the log, with none of the
  // sound libraries' own complaints; it still reads and checks the sound files.
  explicit SdlAudioSink(Log& log);
  ~SdlAudioSink() override;
  SdlAudioSink(const SdlAudioSink&) = delete;
  SdlAudioSink& operator=(const SdlAudioSink&) = delete;

  // Reads every sound file of `assetsFolder`'s sounds/ and music/; false with the file and what
  // is wrong with it in `error` when one cannot be read.
  bool Load(const std::string& assetsFolder, std::string& error);

  bool IsOpen() const { return open_; }
  // The length of a loaded clip in seconds (0 for none), as its file gives it.
  double Seconds(const std::string& clip) const;

  void PlayOneShot(const std::string& clip) override;
  void PlayLoop(const std::string& clip) override;
  void StopLoop(const std::string& clip) override;
  void SetPaused(bool paused) override;
  void SetVolumes(float music, float effects) override;

  static constexpr const char* kNoDevice = "No sound device: the game is silent";

 private:
  static constexpr int kEffectChannels = 24;
  static constexpr int kRate = 44100;

  bool LoadFolder(const std::string& folder, bool music, std::string& error);
  // Says once in the log that a clip has no sound file.
  void Missing(const std::string& clip);

  Log& log_;
  bool open_ = false;
  bool paused_ = false;
  std::map<std::string, Mix_Chunk*> effects_;
  std::map<std::string, Mix_Music*> music_;
  std::map<std::string, double> seconds_;
  std::map<std::string, bool> missing_;
  std::string playingMusic_;
};

}  // namespace sp
