#include "platform/sdl/NotificationFile.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Log.h"
#include "platform/store/FileSystem.h"

namespace sp {
namespace {

using Entries = std::vector<SimulatedNotifications::Entry>;

nlohmann::json ToJson(const Entries& entries) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& e : entries)
    list.push_back({{"id", e.id},
                    {"channel", e.channelId},
                    {"title", e.notification.title},
                    {"text", e.notification.text},
                    {"smallIcon", e.notification.smallIcon},
                    {"largeIcon", e.notification.largeIcon},
                    {"fireTime", e.notification.fireTime}});
  return list;
}

// Whether the value is a whole number from `low` to `high`: an id of 4294967297 or a fire time
// of 2^64 - 1 is a bad entry, not 1 or -1.
bool WholeNumberIn(const nlohmann::json& value, std::int64_t low, std::int64_t high) {
  if (value.is_number_unsigned())
    return std::cmp_greater_equal(value.get<std::uint64_t>(), low) &&
           std::cmp_less_equal(value.get<std::uint64_t>(), high);
  if (value.is_number_integer())
    return value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
  return false;
}

// The entries of one list of the file; entries of the wrong shape are named in `skipped`.
Entries FromJson(const nlohmann::json& root, const char* key, std::vector<std::string>& skipped) {
  Entries entries;
  auto list = root.find(key);
  if (list == root.end()) return entries;
  if (!list->is_array()) {
    skipped.push_back(std::string(key) + " (not a list)");
    return entries;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& item = (*list)[i];
    auto text = [&](const char* field, std::string& out) {
      auto it = item.find(field);
      if (it == item.end() || !it->is_string()) return false;
      out = it->get<std::string>();
      return true;
    };
    SimulatedNotifications::Entry e;
    bool ok = item.is_object() && item.contains("id") &&
              WholeNumberIn(item["id"], 1, std::numeric_limits<int>::max()) &&
              item.contains("fireTime") &&
              WholeNumberIn(item["fireTime"], std::numeric_limits<std::int64_t>::min(),
                            std::numeric_limits<std::int64_t>::max());
    if (ok) {
      e.id = item["id"].get<int>();
      e.notification.fireTime = item["fireTime"].get<std::int64_t>();
      ok = text("channel", e.channelId) && text("title", e.notification.title) &&
           text("text", e.notification.text) && text("smallIcon", e.notification.smallIcon) &&
           text("largeIcon", e.notification.largeIcon);
    }
    if (ok)
      entries.push_back(std::move(e));
    else
      skipped.push_back(std::string(key) + "[" + std::to_string(i) + "]");
  }
  return entries;
}

}  // namespace

NotificationFile::NotificationFile(FileSystem& fileSystem, std::string folder, Log& log)
    : fileSystem_(fileSystem),
      folder_(std::move(folder)),
      path_(folder_ + "/" + kFileName),
      log_(log) {}

void NotificationFile::Load(SimulatedNotifications& service) {
  std::string contents;
  // A notifications file holds a few reminders; a megabyte is far more than any.
  constexpr std::size_t kLargestFile = 1 << 20;
  std::error_code error = fileSystem_.ReadFile(path_, contents, kLargestFile);
  if (error == std::errc::no_such_file_or_directory) {
    savedRevision_ = service.Revision();
    return;
  }
  nlohmann::json root = error ? nlohmann::json() : nlohmann::json::parse(contents, nullptr, false);
  if (error || !root.is_object()) {
    const std::string aside = path_ + ".bad";
    const std::string why = error ? error.message() : "it is not a notifications file";
    keepFile_ = static_cast<bool>(fileSystem_.Rename(path_, aside));
    log_.Write("Notifications: " + path_ + " cannot be read (" + why + "); " +
               (keepFile_ ? "it is left as it is and nothing is saved over it"
                          : "it is kept as " + aside) +
               "; no notification is pending");
    savedRevision_ = service.Revision();
    return;
  }
  std::vector<std::string> skipped;
  Entries pending = FromJson(root, "pending", skipped);
  Entries tray = FromJson(root, "tray", skipped);
  for (const std::string& entry : skipped)
    log_.Write("Notifications: " + path_ + ": " + entry + " is not a notification; skipped");
  service.Restore(std::move(pending), std::move(tray));
  savedRevision_ = service.Revision();
}

void NotificationFile::SaveIfChanged(const SimulatedNotifications& service) {
  const long revision = service.Revision();
  if (revision == savedRevision_ || keepFile_) return;
  const nlohmann::json root = {{"pending", ToJson(service.Pending())},
                               {"tray", ToJson(service.Tray())}};
  std::string error;
  if (Write(root.dump(2) + "\n", error)) {
    savedRevision_ = revision;
    return;
  }
  if (failedRevision_ == revision) return;
  failedRevision_ = revision;
  log_.Write("Notifications: " + path_ + " could not be saved (" + error + "); trying again");
}

bool NotificationFile::Write(const std::string& text, std::string& error) {
  const std::string fresh = path_ + ".new";
  fileSystem_.Remove(fresh);  // a leftover of a save cut short, if any
  FileSystem::Handle handle = 0;
  std::error_code e = fileSystem_.Open(fresh, FileSystem::OpenMode::Create, handle);
  if (!e) {
    e = fileSystem_.WriteAt(handle, text, 0);
    if (!e) e = fileSystem_.Sync(handle);
    std::error_code closed = fileSystem_.Close(handle);
    if (!e) e = closed;
  }
  if (!e) e = fileSystem_.Rename(fresh, path_);
  if (!e) e = fileSystem_.SyncDirectory(folder_);
  if (e) {
    error = e.message();
    fileSystem_.Remove(fresh);
    return false;
  }
  return true;
}

}  // namespace sp
