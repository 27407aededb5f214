// The desktop's phone notifications: what the notification file keeps between runs, how a bad
// file or a failing disk is met, and the tray shown in the window and the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FaultyFileSystem.h"
#include "notifications/MobileNotification.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/sdl/DesktopNotifications.h"

namespace sp {
namespace {

constexpr const char* kFolder = "/data";
constexpr const char* kFile = "/data/notifications.json";

class DesktopNotificationsTest : public ::testing::Test {
 protected:
  DesktopNotificationsTest() { device.SetClockTicks(At(18)); }

  static std::int64_t At(int hour, int day = 10) {
    return HeadlessDevice::TicksOf(2026, 3, day, hour, 0, 0);
  }
  // The reminder channel registered and a reminder due at `fireTime`, as the menu schedules it.
  static int Remind(LocalNotifications& service, std::int64_t fireTime) {
    service.RegisterChannel(MobileNotification::ReminderChannel());
    return service.Schedule(MobileNotification::Reminder(fireTime), MobileNotification::kChannelId);
  }
  int Logged(const std::string& part) const {
    return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [&](auto& l) {
      return l.find(part) != std::string::npos;
    }));
  }

  HeadlessDevice device;
  FaultyFileSystem files;
  Log log;
};

// A reminder left pending when the game closed comes back at the next start; once due, it shows
// in the window's tray line and in the log, once, until the tray is cleared.
TEST_F(DesktopNotificationsTest, AReminderKeptInTheFileShowsAtTheNextStartOnceDue) {
  {
    DesktopNotifications first(device, files, kFolder, log);
    Remind(first.Service(), At(18, 11));
    first.AfterFrame();
  }
  ASSERT_TRUE(files.Contents(kFile));

  device.SetClockTicks(At(17, 11));  // not due yet
  {
    DesktopNotifications early(device, files, kFolder, log);
    EXPECT_EQ(early.State().Pending().size(), 1u);
    EXPECT_EQ(early.TrayLine(), "");
  }

  device.SetClockTicks(At(19, 11));
  DesktopNotifications later(device, files, kFolder, log);
  EXPECT_TRUE(later.State().Pending().empty());
  EXPECT_EQ(later.TrayLine(), "We miss you !  It is time to fight the Terrorist !");
  EXPECT_EQ(Logged("Notification: We miss you ! It is time to fight the Terrorist !"), 1);
  // Ids go on above the restored ones, so the status of a new reminder is its own.
  const int id = Remind(later.Service(), At(19, 12));
  EXPECT_GT(id, later.State().Tray().front().id);
  later.AfterFrame();
  EXPECT_EQ(Logged("Notification: "), 1);

  later.Service().ClearTray();
  later.AfterFrame();
  EXPECT_EQ(later.TrayLine(), "");
  DesktopNotifications again(device, files, kFolder, log);
  EXPECT_TRUE(again.State().Tray().empty());
  ASSERT_EQ(again.State().Pending().size(), 1u);
  EXPECT_EQ(again.State().Pending().front().notification.fireTime, At(19, 12));
}

// Whatever the file holds, the start goes on and nothing is lost: an unreadable file is kept
// aside, entries of the wrong shape are skipped and named, the good ones kept.
TEST_F(DesktopNotificationsTest, ABadFileIsKeptAsideAndBadEntriesAreSkipped) {
  const struct {
    const char* contents;
    std::size_t pending;
    const char* logged;
  } cases[] = {
      {"{ not json", 0, "cannot be read (it is not a notifications file); it is kept as "},
      {"[1, 2]", 0, "cannot be read (it is not a notifications file); it is kept as "},
      {R"({"pending": [{"id": 2, "channel": "channel_id", "title": "t", "text": "x",
           "smallIcon": "s", "largeIcon": "l", "fireTime": 1},
          {"id": "3"}, 7], "tray": {}})",
       1, "pending[1] is not a notification; skipped"},
      // Numbers out of their range are bad entries, not wrapped into good ones.
      {R"({"pending": [{"id": 2, "channel": "channel_id", "title": "t", "text": "x",
           "smallIcon": "s", "largeIcon": "l", "fireTime": 1},
          {"id": 4294967297, "channel": "channel_id", "title": "t", "text": "x",
           "smallIcon": "s", "largeIcon": "l", "fireTime": 1},
          {"id": 3, "channel": "channel_id", "title": "t", "text": "x",
           "smallIcon": "s", "largeIcon": "l", "fireTime": 18446744073709551615}], "tray": {}})",
       1, "pending[1] is not a notification; skipped"},
  };
  for (const auto& c : cases) {
    FaultyFileSystem disk;
    disk.Put(kFile, c.contents);
    log.Clear();
    DesktopNotifications service(device, disk, kFolder, log);
    EXPECT_EQ(service.State().Tray().size(), c.pending) << c.contents;  // fire time long past
    EXPECT_EQ(Logged(c.logged), 1) << c.contents;
    if (c.pending == 0) {
      EXPECT_EQ(disk.Contents(std::string(kFile) + ".bad"), std::string(c.contents));
    } else {
      EXPECT_EQ(Logged("pending[2] is not a notification"), 1);
      EXPECT_EQ(Logged("tray (not a list)"), 1);
      EXPECT_EQ(service.State().Tray().front().id, 2);
    }
  }
}

// A file that cannot even be moved aside is never saved over.
TEST_F(DesktopNotificationsTest, AnUnreadableFileThatCannotMoveIsNeverOverwritten) {
  files.Put(kFile, "garbage");
  files.SetReadOnly(true);
  DesktopNotifications service(device, files, kFolder, log);
  files.SetReadOnly(false);
  Remind(service.Service(), At(20));
  service.AfterFrame();
  EXPECT_EQ(files.Contents(kFile), std::string("garbage"));
  EXPECT_EQ(Logged("nothing is saved over it"), 1);
}

// A save that fails is logged once and made at the next frame that can; the old file stays
// whole meanwhile.
TEST_F(DesktopNotificationsTest, AFailedSaveIsLoggedOnceAndTriedAgain) {
  DesktopNotifications service(device, files, kFolder, log);
  Remind(service.Service(), At(20));
  service.AfterFrame();
  const std::string saved = *files.Contents(kFile);

  service.Service().CancelAll();
  files.SetReadOnly(true);
  service.AfterFrame();
  service.AfterFrame();
  EXPECT_EQ(Logged("could not be saved"), 1);
  EXPECT_EQ(files.Contents(kFile), saved);

  files.SetReadOnly(false);
  service.AfterFrame();
  DesktopNotifications reread(device, files, kFolder, log);
  EXPECT_TRUE(reread.State().Pending().empty());
}

}  // namespace
}  // namespace sp
