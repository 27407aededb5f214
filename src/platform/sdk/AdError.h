#pragma once
// Why an ad could not be loaded or shown, as the ad network reports it.
#include <string>

namespace sp {

struct AdError {
  int code = 0;
  std::string message;
};

}  // namespace sp
