#pragma once
// The device's registration token for push messages: whoever holds it can send messages to this
// device, so it is a secret. It has no text form; only Reveal() gives its value, for handing it
// to the messaging service's own server, never to a log, the screen or a file.
#include <string>
#include <utility>

namespace sp {

class RegistrationToken {
 public:
  explicit RegistrationToken(std::string value) : value_(std::move(value)) {}
  const std::string& Reveal() const { return value_; }
  bool Empty() const { return value_.empty(); }

 private:
  std::string value_;
};

}  // namespace sp
