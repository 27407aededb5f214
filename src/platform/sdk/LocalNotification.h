#pragma once
// A notification that the phone shows at a set local time, even when the game is not running.
// It fires once; style, group, number and timestamp are the phone's defaults.
#include <cstdint>
#include <string>

namespace sp {

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;  // icon resources of the application, by name
  std::string largeIcon;
  std::int64_t fireTime = 0;  // local clock ticks (Device::LocalClockTicks)
};

}  // namespace sp
