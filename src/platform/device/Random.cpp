#include "platform/device/Random.h"

namespace sp {

// Draws are made from the raw engine output rather than the standard distributions, so a seed
// gives the same numbers with every standard library.
int Random::Range(int a, int b) {
  if (!forced_.empty()) {
    int value = forced_.front();
    forced_.pop_front();
    return value;
  }
  if (b <= a) return a;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Reject the top of the engine's range that would favour small results.
  const std::uint64_t range = std::uint64_t{engine_.max()} + 1;
  const std::uint64_t limit = range - range % span;
  std::uint64_t draw;
  do {
    draw = engine_();
  } while (draw >= limit);
  return static_cast<int>(a + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float a, float b) {
  const double unit = static_cast<double>(engine_()) / static_cast<double>(engine_.max());
  float value = static_cast<float>(a + (static_cast<double>(b) - a) * unit);
  // Rounding must not step outside [a, b].
  float lo = a < b ? a : b, hi = a < b ? b : a;
  return value < lo ? lo : (value > hi ? hi : value);
}

}  // namespace sp
