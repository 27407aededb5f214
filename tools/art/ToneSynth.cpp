#include "art/ToneSynth.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace sp {
namespace {

constexpr float kTwoPi = 6.28318531f;

std::uint32_t Hash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return h;
}

bool Mentions(std::string_view name, std::initializer_list<const char*> words) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  for (const char* w : words)
    if (lower.find(w) != std::string::npos) return true;
  return false;
}

// Semitones of a major pentatonic scale, two octaves.
constexpr std::array<int, 10> kPentatonic{0, 2, 4, 7, 9, 12, 14, 16, 19, 21};

float Note(int semitonesFromA3) {
  return 220.0f * std::pow(2.0f, semitonesFromA3 / 12.0f);
}

float Wave(int kind, float phase) {
  float p = phase - std::floor(phase);
  switch (kind) {
    case 0:
      return std::sin(kTwoPi * p);
    case 1:
      return p < 0.5f ? 0.6f : -0.6f;  // square, softer
    default:
      return 4 * std::fabs(p - 0.5f) - 1;  // triangle
  }
}

}  // namespace

std::vector<float> ToneSynth::OneShot(std::string_view name) {
  const std::uint32_t h = Hash(name);
  const bool explosion = Mentions(name, {"explo", "grenade", "blast", "bomb"});
  const bool shot = !explosion && Mentions(name, {"shot", "shoot", "fire", "gun", "bang"});
  const bool click = Mentions(name, {"key", "click", "tap", "button"});

  // The fight's signals: a tick for a hit, a rising pair of notes for a kill, a thump when the
  // player is hurt, a heartbeat while his health is low.
  auto tone = [](float seconds, auto sample) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kSampleRate));
    for (std::size_t i = 0; i < out.size(); ++i)
      out[i] = sample(static_cast<float>(i) / kSampleRate);
    return out;
  };
  if (Mentions(name, {"hitmarker"}))
    return tone(0.05f, [](float t) { return 0.35f * std::exp(-t * 80) * Wave(1, 2400 * t); });
  if (Mentions(name, {"kill"}))
    return tone(0.22f, [](float t) {
      const float f = t < 0.08f ? 990.0f : 1480.0f;
      return 0.3f * std::exp(-std::fmod(t, 0.08f) * 25) * Wave(2, f * t);
    });
  if (Mentions(name, {"hurt"}))
    return tone(0.2f, [](float t) {
      return 0.6f * std::exp(-t * 18) * std::sin(kTwoPi * (140 - 200 * t) * t);
    });
  if (Mentions(name, {"heart", "lowhealth"}))
    return tone(0.42f, [](float t) {
      const float beat = t < 0.2f ? t : t - 0.2f;
      return 0.5f * std::exp(-beat * 30) * std::sin(kTwoPi * 62 * t);
    });

  if (explosion || shot) {
    // Noise through a one-pole low-pass: darker and longer for explosions.
    const float seconds = explosion ? 0.7f : 0.12f;
    const float cutoff = explosion ? 0.05f : 0.35f;
    std::vector<float> out(static_cast<std::size_t>(seconds * kSampleRate));
    std::uint32_t state = h | 1;
    float low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      state ^= state << 13, state ^= state >> 17, state ^= state << 5;
      float noise = static_cast<float>(state) / 2147483648.0f - 1.0f;
      low += cutoff * (noise - low);
      float t = static_cast<float>(i) / kSampleRate;
      out[i] = low * std::exp(-t * (explosion ? 6.0f : 30.0f)) * (explosion ? 1.6f : 1.2f);
    }
    return out;
  }

  const float freq = Note(kPentatonic[h % kPentatonic.size()] + (click ? 24 : 0));
  const float seconds = click ? 0.04f : 0.12f + static_cast<float>((h >> 8) % 20) / 100.0f;
  const int wave = static_cast<int>((h >> 16) % 3);
  std::vector<float> out(static_cast<std::size_t>(seconds * kSampleRate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float attack = std::min(1.0f, t / 0.005f);
    float decay = std::exp(-t * 4.0f / seconds);
    out[i] = 0.45f * attack * decay * Wave(wave, freq * t);
  }
  return out;
}

std::vector<float> ToneSynth::Music(std::string_view name) {
  const std::uint32_t h = Hash(name);
  // Four chords of a minor key, root picked from the name; eight notes each, 0.25 s per note.
  constexpr std::array<std::array<int, 3>, 4> kChords{
      {{0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {-5, -1, 2}}};
  const int root = static_cast<int>(h % 7);
  const float noteSeconds = 0.25f;
  const std::size_t noteSamples = static_cast<std::size_t>(noteSeconds * kSampleRate);
  std::vector<float> out(noteSamples * 32);
  for (std::size_t n = 0; n < 32; ++n) {
    const auto& chord = kChords[n / 8];
    static constexpr std::array<int, 8> kPattern{0, 1, 2, 1, 0, 1, 2, 1};
    const float freq = Note(root + chord[static_cast<std::size_t>(kPattern[n % 8])]);
    const float bass = Note(root + chord[0] - 12);
    for (std::size_t i = 0; i < noteSamples; ++i) {
      float t = static_cast<float>(i) / kSampleRate;
      float tSong = static_cast<float>(n * noteSamples + i) / kSampleRate;
      float envelope = std::min(1.0f, t / 0.01f) * std::exp(-t * 6.0f);
      out[n * noteSamples + i] = 0.18f * envelope * std::sin(kTwoPi * freq * tSong) +
                                 0.08f * std::sin(kTwoPi * bass * tSong);
    }
  }
  return out;
}

}  // namespace sp
