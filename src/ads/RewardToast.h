#pragma once
// The toast that confirms a reward paid by the ad service: the run's toast implements it, and
// whoever builds the ad service hands it over, so the ad service needs nothing of the front end.
#include <string>

namespace sp {

class RewardToast {
 public:
  // Shows `text` (with its colour markup) as a long toast.
  virtual void ShowRewardToast(const std::string& text) = 0;

 protected:
  ~RewardToast() = default;
};

}  // namespace sp
