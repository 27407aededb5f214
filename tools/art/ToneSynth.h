#pragma once
// Makes the sounds of the desktop game from their clip names, since the game ships no recorded
// audio: every name always sounds the same. A one-shot is a short note (its pitch, length and
// wave picked from the name) or, for names of shots, guns and explosions, a burst of noise, with
// sounds of their own for the fight's signals (a hit marker, a kill, a hurt, a low-health beat);
// music (a looping clip) is a slow arpeggio of a chord picked from the name.
#include <string_view>
#include <vector>

namespace sp {

class ToneSynth {
 public:
  static constexpr int kSampleRate = 44100;

  // Mono samples in [-1, 1].
  static std::vector<float> OneShot(std::string_view name);
  static std::vector<float> Music(std::string_view name);
};

}  // namespace sp
