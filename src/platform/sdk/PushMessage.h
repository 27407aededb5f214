#pragma once
// A push message as the messaging service delivers it. The game reads only who sent it: the
// sender field as the service reports it.
#include <string>

namespace sp {

struct PushMessage {
  std::string from;
};

}  // namespace sp
