#pragma once
// A colour of the desktop renderer, 8 bits per channel. Colours come from the game as names
// ("yellow", "Red": case does not matter, since toasts upper-case their markup) or as hex
// ("#ffcc00", "#ffcc0080", "#fc0").
#include <cstdint>
#include <optional>
#include <string_view>

namespace sp {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  bool operator==(const Rgba&) const = default;

  // A colour name or hex code; nothing when the text is neither.
  static std::optional<Rgba> Parse(std::string_view text);
  // A steady colour of its own for a name (a sprite without art): the same name always gives the
  // same colour, and different names seldom look alike.
  static Rgba ForName(std::string_view name);

  // Channel-wise product (a tint); alpha multiplies too.
  Rgba Tinted(const Rgba& tint) const;
  Rgba WithAlpha(float opacity) const;
  // Mixed with grey and darkened: how a control looks when it takes no clicks.
  Rgba Dimmed() const;
  Rgba Darker(float factor) const;
};

}  // namespace sp
