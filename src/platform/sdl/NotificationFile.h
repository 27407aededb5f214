#pragma once
// The desktop's stand-in for what a phone's notification service keeps while the game is
// closed: the pending notifications and the tray, in the file "notifications.json" beside the
// settings. The desktop game loads it into its notification service at start and saves it
// whenever the service changes. A file that cannot be read is kept aside as
// "notifications.json.bad" and named in the log; an entry of the wrong shape is skipped and
// named. A save writes a fresh file and renames it into place, so a crash leaves the old one
// or the new one, never a mix.
#include <string>

#include "platform/headless/SimulatedNotifications.h"

namespace sp {

class FileSystem;
class Log;

class NotificationFile {
 public:
  static constexpr const char* kFileName = "notifications.json";

  NotificationFile(FileSystem& fileSystem, std::string folder, Log& log);

  // Puts what the file holds back into the service (nothing when there is no file yet).
  void Load(SimulatedNotifications& service);
  // Writes the service's pending notifications and tray when they changed since the last save
  // or the load. A failed save is logged once and tried again at the next call (each frame).
  void SaveIfChanged(const SimulatedNotifications& service);

  const std::string& Path() const { return path_; }

 private:
  bool Write(const std::string& text, std::string& error);

  FileSystem& fileSystem_;
  std::string folder_;
  std::string path_;
  Log& log_;
  long savedRevision_ = 0;
  long failedRevision_ = -1;  // the last revision whose failed save was logged
  bool keepFile_ = false;     // an unreadable file could not be moved aside: never overwrite it
};

}  // namespace sp
