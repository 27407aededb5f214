#include "platform/assets/Rgba.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace sp {
namespace {

struct Named {
  const char* name;
  Rgba colour;
};

// The colour names of the rich-text markup, the usual spellings of grey and transparent, and the
// few web colour names that scenes reach for (gold, dark red, dim grey...).
constexpr std::array<Named, 35> kNames{{
    {"aqua", {0, 255, 255, 255}},
    {"black", {0, 0, 0, 255}},
    {"blue", {0, 0, 255, 255}},
    {"brown", {165, 42, 42, 255}},
    {"clear", {0, 0, 0, 0}},
    {"cyan", {0, 255, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},
    {"darkgray", {169, 169, 169, 255}},
    {"darkgreen", {0, 100, 0, 255}},
    {"darkgrey", {169, 169, 169, 255}},
    {"darkred", {139, 0, 0, 255}},
    {"dimgray", {105, 105, 105, 255}},
    {"dimgrey", {105, 105, 105, 255}},
    {"fuchsia", {255, 0, 255, 255}},
    {"gold", {255, 215, 0, 255}},
    {"gray", {128, 128, 128, 255}},
    {"green", {0, 128, 0, 255}},
    {"grey", {128, 128, 128, 255}},
    {"lightblue", {173, 216, 230, 255}},
    {"lightgray", {211, 211, 211, 255}},
    {"lightgrey", {211, 211, 211, 255}},
    {"lime", {0, 255, 0, 255}},
    {"magenta", {255, 0, 255, 255}},
    {"maroon", {128, 0, 0, 255}},
    {"navy", {0, 0, 128, 255}},
    {"olive", {128, 128, 0, 255}},
    {"orange", {255, 165, 0, 255}},
    {"purple", {128, 0, 128, 255}},
    {"red", {255, 0, 0, 255}},
    {"silver", {192, 192, 192, 255}},
    {"steelblue", {70, 130, 180, 255}},
    {"teal", {0, 128, 128, 255}},
    {"transparent", {0, 0, 0, 0}},
    {"white", {255, 255, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::uint8_t Clamp(float v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

std::optional<Rgba> Rgba::Parse(std::string_view text) {
  if (!text.empty() && text.front() == '#') {
    std::string_view hex = text.substr(1);
    std::array<int, 8> d{};
    for (std::size_t i = 0; i < hex.size(); ++i)
      if (i >= d.size() || (d[i] = HexDigit(hex[i])) < 0) return std::nullopt;
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(d[i] * 16 + d[i + 1]); };
    auto nibble = [&](std::size_t i) { return static_cast<std::uint8_t>(d[i] * 17); };
    switch (hex.size()) {
      case 3:
        return Rgba{nibble(0), nibble(1), nibble(2), 255};
      case 4:
        return Rgba{nibble(0), nibble(1), nibble(2), nibble(3)};
      case 6:
        return Rgba{byte(0), byte(2), byte(4), 255};
      case 8:
        return Rgba{byte(0), byte(2), byte(4), byte(6)};
      default:
        return std::nullopt;
    }
  }
  for (const Named& n : kNames) {
    if (std::strlen(n.name) != text.size()) continue;
    bool same = std::equal(text.begin(), text.end(), n.name, [](char a, char b) {
      return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
    });
    if (same) return n.colour;
  }
  return std::nullopt;
}

Rgba Rgba::ForName(std::string_view name) {
  // FNV-1a picks a hue; saturation and value stay in a band that reads well under white text.
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  float hue = static_cast<float>(h % 360);
  float s = 0.45f + static_cast<float>((h >> 9) % 20) / 100.0f;
  float v = 0.55f + static_cast<float>((h >> 17) % 20) / 100.0f;
  float c = v * s;
  float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
  float m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue / 60)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return {Clamp((r + m) * 255), Clamp((g + m) * 255), Clamp((b + m) * 255), 255};
}

Rgba Rgba::Tinted(const Rgba& t) const {
  auto mul = [](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
  };
  return {mul(r, t.r), mul(g, t.g), mul(b, t.b), mul(a, t.a)};
}

Rgba Rgba::WithAlpha(float opacity) const {
  return {r, g, b, Clamp(a * std::clamp(opacity, 0.0f, 1.0f))};
}

Rgba Rgba::Dimmed() const {
  auto mix = [](std::uint8_t v) { return Clamp((v * 0.3f + 110 * 0.7f) * 0.8f); };
  return {mix(r), mix(g), mix(b), a};
}

Rgba Rgba::Darker(float factor) const {
  return {Clamp(r * factor), Clamp(g * factor), Clamp(b * factor), a};
}

}  // namespace sp
