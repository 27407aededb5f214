/*
 * Start works out the due time from the device's local clock, clears the tray, registers the
 * channel and schedules the reminder. It then asks for the reminder's status to decide whether
 * older ones can be replaced. The two static builders only fill in data and touch no service.
 */
#include "notifications/MobileNotification.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/sdk/LocalNotifications.h"

namespace sp {
namespace {

// Ticks are 100 ns long, 10,000,000 to a second, so an hour is 36,000,000,000 ticks. That is too
// large for 32 bits, hence the 64-bit type.
constexpr std::int64_t kTicksPerHour = 3600LL * 10'000'000;

}  // namespace

SP_DESCRIBE(MobileNotification, c) {
  c.Field("NotificationHour", &MobileNotification::NotificationHour);
}

NotificationChannel MobileNotification::ReminderChannel() {
  NotificationChannel channel;
  channel.id = kChannelId;
  channel.name = "Notifications Channel";
  channel.description = "Reminder notifications";
  channel.importance = NotificationImportance::Default;
  channel.canBypassDoNotDisturb = false;
  channel.canShowBadge = false;
  channel.enableLights = false;
  channel.enableVibration = false;
  channel.lockScreenVisibility = LockScreenVisibility::Private;
  return channel;
}

LocalNotification MobileNotification::Reminder(std::int64_t fireTime) {
  LocalNotification reminder;
  reminder.title = "We miss you !";
  reminder.text = "It is time to fight the Terrorist !";
  reminder.smallIcon = "icon_small";
  reminder.largeIcon = "icon_large";
  reminder.fireTime = fireTime;
  return reminder;
}

void MobileNotification::Start() {
  Runtime& runtime = GetRuntime();
  auto* service = runtime.Service<LocalNotifications>();
  if (!service) {
    runtime.GetLog().Write(
        "MobileNotification: this device has no notification service; no "
        "reminder is scheduled");
    return;
  }
  int hours = NotificationHour;
  // The limit is 876,000 hours either way, so 900,000 becomes 876,000. At the limit the product
  // below is about 3.2e16 ticks, well inside 64 bits. A negative value within the limit is kept
  // and gives a due time in the past.
  if (hours > kLongestDelayHours || hours < -kLongestDelayHours) {
    hours = std::clamp(hours, -kLongestDelayHours, kLongestDelayHours);
    runtime.GetLog().Write("MobileNotification: NotificationHour " +
                           std::to_string(NotificationHour) +
                           " is beyond the clock; the reminder "
                           "is set " +
                           std::to_string(hours) + " hours ahead");
  }

  service->ClearTray();
  // Registered before scheduling, since Schedule refers to the channel by its id.
  service->RegisterChannel(ReminderChannel());
  const LocalNotification reminder =
      Reminder(runtime.GetDevice().LocalClockTicks() + hours * kTicksPerHour);
  const int id = service->Schedule(reminder, kChannelId);
  // Where the phone can tell that it is waiting, every reminder scheduled before goes, and this
  // one is scheduled afresh; elsewhere it simply joins the others.
  if (service->Status(id) == NotificationStatus::Scheduled) {
    // CancelAll also removes the reminder scheduled just above, so it has to be scheduled a second
    // time.
    service->CancelAll();
    service->Schedule(reminder, kChannelId);
  }
}

}  // namespace sp
