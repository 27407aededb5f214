#pragma once
// The phone's local notification service as the game sees it: channels, notifications
// scheduled for a local time, and the tray where fired notifications are shown until the player
// or the game removes them. The game reaches it as a runtime service,
// Runtime::Service<LocalNotifications>(); the headless backend is SimulatedNotifications.
#include <string>

#include "platform/sdk/LocalNotification.h"
#include "platform/sdk/NotificationChannel.h"
#include "platform/sdk/NotificationStatus.h"

namespace sp {

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  // Removes the application's notifications from the tray; scheduled ones stay.
  virtual void ClearTray() = 0;
  // Registers a channel, or updates the one with the same id.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Schedules a notification on a registered channel and returns its id; on a channel that is
  // not registered nothing is scheduled and the answer is -1.
  virtual int Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
  virtual NotificationStatus Status(int id) const = 0;
  // Cancels every notification of the application, scheduled and shown.
  virtual void CancelAll() = 0;
};

}  // namespace sp
