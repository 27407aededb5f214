/*
 * Registers a loader for the reminder file and keeps the one value it reads in a single shared
 * object, which Get hands out read-only.
 */
#include "notifications/ReminderContent.h"

#include <string>

#include "platform/content/ContentCatalogue.h"

namespace sp {
namespace {

ReminderContent& Data() {
  static ReminderContent data;
  return data;
}

}  // namespace

SP_CONTENT(ReminderContent::kFile, ReminderContent::Load)

const ReminderContent& ReminderContent::Get() {
  return Data();
}

bool ReminderContent::Load(const ContentFile& file, ContentErrors& errors) {
  // The list may already hold errors from other files, so only its growth during this call counts
  // as failure.
  const std::size_t before = errors.size();
  auto reminder = file.Get<nlohmann::json>(file.Root(), "root", "reminder", errors);
  if (!reminder) return false;
  auto hours =
      file.Number<int>(*reminder, "reminder", "NotificationHour", {0, kLongestHours}, errors);
  if (!hours || errors.size() != before) return false;
  // Stored only after every check has passed; a failed load leaves the previous hours in place.
  Data().NotificationHour = *hours;
  return true;
}

}  // namespace sp
