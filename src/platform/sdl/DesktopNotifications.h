#pragma once
// The desktop's phone notifications: the simulated notification service, kept between runs in a
// file beside the settings (NotificationFile), with its tray shown as one line at the top of the
// window: the latest notification, with the count of the others. Each notification that comes
// into the tray is also written to the log once. No system service is needed: a reminder that
// fell due while the game was closed shows at the next start.
//
//   DesktopNotifications notifications(device, fileSystem, folder, log);
//   runtime.Provide<LocalNotifications>(&notifications.Service());
//   each frame:  notifications.BeforeFrame(); runtime.Frame(dt); notifications.AfterFrame();
#include <set>
#include <string>

#include "platform/headless/SimulatedNotifications.h"
#include "platform/sdl/NotificationFile.h"

namespace sp {

class Device;
class FileSystem;
class Log;

class DesktopNotifications {
 public:
  // Loads what the file kept and shows what has fallen due since.
  DesktopNotifications(const Device& device, FileSystem& fileSystem, const std::string& folder,
                       Log& log);

  LocalNotifications& Service() { return service_; }
  const SimulatedNotifications& State() const { return service_; }
  // Shows what has fallen due.
  void BeforeFrame() { service_.Deliver(); }
  // Saves what the frame changed and updates the tray's line.
  void AfterFrame();
  // The tray's line; "" while the tray is empty.
  const std::string& TrayLine() const { return line_; }
  // The line a tray shows: its latest notification and the count of the others.
  static std::string LineOf(const SimulatedNotifications& service);

 private:
  void ShowTray();

  SimulatedNotifications service_;
  NotificationFile file_;
  Log& log_;
  std::set<int> logged_;  // ids of the tray's notifications already written to the log
  std::string line_;
  long shownRevision_ = -1;
};

}  // namespace sp
