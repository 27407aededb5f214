#include "platform/sdl/DesktopNotifications.h"

#include "platform/core/Log.h"

namespace sp {

DesktopNotifications::DesktopNotifications(const Device& device, FileSystem& fileSystem,
                                           const std::string& folder, Log& log)
    : service_(device), file_(fileSystem, folder, log), log_(log) {
  file_.Load(service_);
  service_.Deliver();
  AfterFrame();
}

void DesktopNotifications::AfterFrame() {
  file_.SaveIfChanged(service_);
  if (service_.Revision() != shownRevision_) ShowTray();
}

void DesktopNotifications::ShowTray() {
  shownRevision_ = service_.Revision();
  const auto& tray = service_.Tray();
  for (const SimulatedNotifications::Entry& e : tray)
    if (logged_.insert(e.id).second)
      log_.Write("Notification: " + e.notification.title + " " + e.notification.text);
  line_ = LineOf(service_);
}

std::string DesktopNotifications::LineOf(const SimulatedNotifications& service) {
  const auto& tray = service.Tray();
  if (tray.empty()) return "";
  const LocalNotification& latest = tray.back().notification;
  std::string line = latest.title + "  " + latest.text;
  if (tray.size() > 1) line += "  (+" + std::to_string(tray.size() - 1) + " more)";
  return line;
}

}  // namespace sp
