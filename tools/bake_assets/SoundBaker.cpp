#include "bake_assets/SoundBaker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>

#include "art/ToneSynth.h"
#include "platform/assets/FileBytes.h"

namespace sp {
namespace {

// The one-shot clips the game plays: the front end's keys and buttons, the splash, the guns
// (each gun's name and "Shot"), the fight's signals, the blasts and the radio's voices.
const char* const kOneShots[] = {"ButtonClick",   "key_press",    "key_press_end", "key_backspace",
                                 "splash_music",  "splash_title", "Ak47Shot",      "MachineGunShot",
                                 "PistolShot",    "M416Shot",     "Mp5Shot",       "SniperShot",
                                 "SoldierShot",   "PlayerHurt",   "HitMarker",     "KillConfirmed",
                                 "LowHealthBeat", "ChargeBeep",   "GrenadeBlast",  "BombBlast",
                                 "RadioVoice1",   "RadioVoice2",  "RadioVoice3",   "RadioVoice4",
                                 "RadioVoice5",   "RadioVoice6",  "RadioVoice7"};
const char* const kMusic[] = {"MenuMusic", "MissionMusic"};

void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// Music is kept at half the rate, which its slow notes lose nothing by.
std::vector<float> Halved(const std::vector<float>& samples) {
  std::vector<float> out(samples.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = (samples[2 * i] + samples[2 * i + 1]) / 2;
  return out;
}

}  // namespace

bool SoundBaker::WriteWav(const std::string& path, const std::vector<float>& samples, int rate,
                          std::string& error) {
  std::string out = "RIFF";
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  Put(out, 36 + data, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, static_cast<std::uint32_t>(rate), 4);
  Put(out, static_cast<std::uint32_t>(rate * 2), 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, data, 4);
  for (float s : samples) {
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    Put(out, static_cast<std::uint16_t>(v), 2);
  }
  return FileBytes::Write(path, out, error);
}

bool SoundBaker::Bake(const std::string& assetsFolder, std::string& error) {
  std::filesystem::create_directories(assetsFolder + "/sounds");
  std::filesystem::create_directories(assetsFolder + "/music");
  for (const char* name : kOneShots) {
    const std::string path = assetsFolder + "/sounds/" + name + ".wav";
    if (!WriteWav(path, ToneSynth::OneShot(name), ToneSynth::kSampleRate, error)) return false;
    std::cout << path << "\n";
  }
  for (const char* name : kMusic) {
    const std::string path = assetsFolder + "/music/" + name + ".wav";
    if (!WriteWav(path, Halved(ToneSynth::Music(name)), ToneSynth::kSampleRate / 2, error))
      return false;
    std::cout << path << "\n";
  }
  return true;
}

}  // namespace sp
