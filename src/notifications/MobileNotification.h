#pragma once
#include "platform/core/Component.h"
#include "platform/sdk/LocalNotification.h"
#include "platform/sdk/NotificationChannel.h"

namespace sp {

// The daily reminder: each time its scene starts, it clears the game's notifications from the
// tray and schedules one reminder `NotificationHour` hours later, replacing the one scheduled
// before. A player who keeps coming back never sees it; one who stays away that long does.
class MobileNotification : public Component {
  SP_COMPONENT(MobileNotification)
 public:
  static constexpr const char* kChannelId = "channel_id";
  // Hours ahead a reminder can be set; the phone's clock ends long after that.
  static constexpr int kLongestDelayHours = 100 * 365 * 24;

  int NotificationHour = 0;  // hours from the start of the scene to the reminder

  void Start() override;

  // The channel the reminder is shown under, and the reminder due at `fireTime`.
  static NotificationChannel ReminderChannel();
  static LocalNotification Reminder(std::int64_t fireTime);
};

}  // namespace sp
