#pragma once
// A channel of local notifications: the group under which the player sees and sets up the
// game's notifications in the phone's settings. Registering a channel again with the same id
// updates it.
#include <string>
#include <vector>

namespace sp {

// How strongly the phone announces a channel's notifications (the phone's own numbers).
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };
// What the lock screen shows of a notification.
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool canBypassDoNotDisturb = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  std::vector<long> vibrationPattern;  // milliseconds off, on, off, ...; empty: none
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
};

}  // namespace sp
