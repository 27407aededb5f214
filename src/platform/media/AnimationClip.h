#pragma once
// A named animation: a length, timed events that call bound operations on the components of the
// playing object, and an optional opacity track (time, opacity) that front ends use to fade the
// object in and out.
#include <string>
#include <utility>
#include <vector>

#include "platform/reflect/Value.h"

namespace sp {

struct AnimationEvent {
  float time = 0;
  std::string operation;
  Value argument;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationEvent> events;
  std::vector<std::pair<float, float>> opacity;  // keys of (time, opacity 0..1), by time
};

}  // namespace sp
