#pragma once
// A sound by name; the audio backend knows how it sounds. An empty name is no clip.
#include <string>

namespace sp {

struct AudioClip {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AudioClip&) const = default;
};

}  // namespace sp
