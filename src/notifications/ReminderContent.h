#pragma once
// The daily reminder's data from content/notifications.json: the hours from a visit to the main
// menu to the reminder.
#include "platform/content/ContentFile.h"

namespace sp {

struct ReminderContent {
  static constexpr const char* kFile = "notifications.json";
  static constexpr int kLongestHours = 8760;

  int NotificationHour = 0;

  // The data read at start (0 hours before the content was loaded).
  static const ReminderContent& Get();
  static bool Load(const ContentFile& file, ContentErrors& errors);
};

}  // namespace sp
