#pragma once
// The game's one source of randomness: seedable, so every run can be replayed. Scripts can also
// line up the next integer draws.
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace sp {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
  void Seed(std::uint32_t seed) {
    engine_.seed(seed);
    forced_.clear();
  }
  // An integer in [a, b); a when a == b (and a when b < a).
  int Range(int a, int b);
  // A float in [a, b].
  float Range(float a, float b);
  // The next integer draws return these values, in order, whatever their range.
  void ForceNext(const std::vector<int>& values) {
    forced_.insert(forced_.end(), values.begin(), values.end());
  }

 private:
  std::mt19937 engine_;
  std::deque<int> forced_;
};

}  // namespace sp
