#pragma once
// The phone's local notification service for tests, scenario scripts and the desktop game:
// registered channels, pending notifications with their fire times, and the tray. A pending
// notification moves to the tray at the first Deliver() once the device clock has reached its
// fire time. Status answers as a phone does, or Unavailable on every question when told to
// (some phones cannot tell).
//
// Wiring, in the runner and the desktop game:
//   SimulatedNotifications notifications(runtime.GetDevice());
//   runtime.Provide<LocalNotifications>(&notifications);
//   each frame:  notifications.Deliver(); runtime.Frame(dt);
#include <string>
#include <vector>

#include "platform/sdk/LocalNotifications.h"

namespace sp {

class Device;

class SimulatedNotifications : public LocalNotifications {
 public:
  struct Entry {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
  };

  explicit SimulatedNotifications(const Device& device) : device_(device) {}

  void ClearTray() override;
  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const LocalNotification& notification, const std::string& channelId) override;
  NotificationStatus Status(int id) const override;
  void CancelAll() override;

  // Moves every pending notification whose fire time has come to the tray, in the order of
  // their fire times. Call once before every frame.
  void Deliver();
  // Whether Status answers (true, as most phones) or always says Unavailable.
  void SetStatusKnown(bool known) { statusKnown_ = known; }

  // In the order they were scheduled.
  const std::vector<Entry>& Pending() const { return pending_; }
  // In the order they were shown.
  const std::vector<Entry>& Tray() const { return tray_; }
  const NotificationChannel* Channel(const std::string& id) const;
  // Grows with every change of the pending notifications or the tray (the desktop game saves
  // and redraws when it moves).
  long Revision() const { return revision_; }

  // Puts back what a phone kept while the game was closed (the desktop game's file): pending
  // notifications and the tray. Ids handed out later are above every id restored.
  void Restore(std::vector<Entry> pending, std::vector<Entry> tray);

 private:
  const Device& device_;
  bool statusKnown_ = true;
  std::vector<NotificationChannel> channels_;
  std::vector<Entry> pending_;
  std::vector<Entry> tray_;
  int nextId_ = 1;
  long revision_ = 0;
};

}  // namespace sp
