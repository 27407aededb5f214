/*
 * Keeps scheduled notifications in one list and shown ones in another, and moves entries from the
 * first to the second by the device clock. Status finds an id by searching both lists. Calls that
 * change either list also raise the revision, while calls that find nothing to do leave it alone.
 */
#include "platform/headless/SimulatedNotifications.h"

#include <algorithm>

#include "platform/device/Device.h"

namespace sp {
namespace {

bool HasId(const std::vector<SimulatedNotifications::Entry>& entries, int id) {
  return std::any_of(entries.begin(), entries.end(), [id](const auto& e) { return e.id == id; });
}

}  // namespace

void SimulatedNotifications::ClearTray() {
  if (tray_.empty()) return;
  tray_.clear();
  ++revision_;
}

void SimulatedNotifications::RegisterChannel(const NotificationChannel& channel) {
  for (NotificationChannel& known : channels_)
    if (known.id == channel.id) {
      // An id registered again replaces the channel in its place, so the list holds one channel
      // per id.
      known = channel;
      return;
    }
  channels_.push_back(channel);
}

int SimulatedNotifications::Schedule(const LocalNotification& notification,
                                     const std::string& channelId) {
  // A refused notification uses up no id and leaves the revision as it was.
  if (!Channel(channelId)) return -1;
  const int id = nextId_++;
  pending_.push_back({id, channelId, notification});
  ++revision_;
  return id;
}

NotificationStatus SimulatedNotifications::Status(int id) const {
  if (!statusKnown_) return NotificationStatus::Unavailable;
  if (HasId(pending_, id)) return NotificationStatus::Scheduled;
  if (HasId(tray_, id)) return NotificationStatus::Delivered;
  // An id that was cancelled, cleared from the tray or never handed out ends here.
  return NotificationStatus::Undetermined;
}

void SimulatedNotifications::CancelAll() {
  if (pending_.empty() && tray_.empty()) return;
  pending_.clear();
  tray_.clear();
  ++revision_;
}

void SimulatedNotifications::Deliver() {
  const std::int64_t now = device_.LocalClockTicks();
  std::vector<Entry> due;
  std::erase_if(pending_, [&](Entry& e) {
    if (e.notification.fireTime > now) return false;
    due.push_back(std::move(e));
    return true;
  });
  if (due.empty()) return;
  // The entries come in scheduling order, and the stable sort keeps it for equal times: ids 1, 2,
  // 3 with fire times 30, 10, 10 reach the tray as 2, 3, 1.
  std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.notification.fireTime < b.notification.fireTime;
  });
  for (Entry& e : due) tray_.push_back(std::move(e));
  ++revision_;
}

const NotificationChannel* SimulatedNotifications::Channel(const std::string& id) const {
  for (const NotificationChannel& channel : channels_)
    if (channel.id == id) return &channel;
  return nullptr;
}

void SimulatedNotifications::Restore(std::vector<Entry> pending, std::vector<Entry> tray) {
  pending_ = std::move(pending);
  tray_ = std::move(tray);
  // Restored ids 4 and 7 lift nextId_ from 1 to 8; a counter that is already higher stays.
  for (const auto* list : {&pending_, &tray_})
    for (const Entry& e : *list) nextId_ = std::max(nextId_, e.id + 1);
  ++revision_;
}

}  // namespace sp
