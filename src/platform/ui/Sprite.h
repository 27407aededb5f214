#pragma once
// A picture by name; the desktop draws it from its art, or as a coloured shape with the name
// where no art exists. An empty name is no sprite.
#include <string>

namespace sp {

struct Sprite {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Sprite&) const = default;
};

}  // namespace sp
