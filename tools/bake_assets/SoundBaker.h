#pragma once
// Bakes the sounds made in code (ToneSynth) into assets/: every one-shot clip the game plays as
// assets/sounds/NAME.wav and every piece of music as assets/music/NAME.wav, 16-bit mono.
#include <string>
#include <vector>

namespace sp {

class SoundBaker {
 public:
  // False with the reason in `error` when a file cannot be written.
  static bool Bake(const std::string& assetsFolder, std::string& error);
  // Writes mono samples in [-1, 1] as a 16-bit PCM WAV file.
  static bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate,
                       std::string& error);
};

}  // namespace sp
