#pragma once
// What the phone answers about a notification it was given.
namespace sp {

enum class NotificationStatus {
  Unavailable,   // this phone cannot tell
  Undetermined,  // not known: never scheduled, or cancelled
  Scheduled,     // waiting for its fire time
  Delivered      // shown in the tray
};

}  // namespace sp
