#pragma once
// The reward item the ad network passes when the player has watched a rewarded ad: a type and an
// amount as configured on the network's side.
#include <string>

namespace sp {

struct AdReward {
  std::string type;
  double amount = 0;
};

}  // namespace sp
