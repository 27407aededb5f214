#pragma once
// A named animation: a length, timed events that call bound operations on the components of the
// playing object, an optional opacity track (time, opacity) that front ends use to fade the
// object in and out, and an optional slide track that moves a UI object about the screen.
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

// A key of a slide track: at `time` the object, with everything under it, stands x, y reference
// pixels (x to the right, y down) away from where it rests.
struct SlideKey {
  float time = 0;
  float x = 0, y = 0;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationEvent> events;
  std::vector<std::pair<float, float>> opacity;  // keys of (time, opacity 0..1), by time
  std::vector<SlideKey> slide = {};              // by time; empty: the object stays put
};

}  // namespace sp
