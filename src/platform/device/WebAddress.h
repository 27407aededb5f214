#pragma once
// Web addresses as the phone hands them to the browser: only http and https addresses without
// spaces or control characters are opened, and a notice names them without their scheme.
#include <string>

namespace sp {

struct WebAddress {
  // Whether `url` may be handed to the browser.
  static bool IsOpenable(const std::string& url);
  // The address as a player reads it: "https://strikepoint.example/rate" shows as
  // "strikepoint.example/rate" (a trailing "/" dropped too).
  static std::string Shown(const std::string& url);
};

}  // namespace sp
