// The small scene behaviours and the notification components where scripts cannot reach them:
// the wheel spinner (no scene has wheels yet), the keep-alive guard across the scripts of one
// run, what the phone is handed for the daily reminder, and a registration token never leaving
// the game.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RuntimeFixture.h"
#include "app/ScenarioGame.h"
#include "app/ScenarioRunner.h"
#include "behaviours/WheelMover.h"
#include "notifications/MobileNotification.h"
#include "platform/headless/SimulatedNotifications.h"
#include "platform/store/SettingsStore.h"

namespace sp {
namespace {

class WheelMoverTest : public RuntimeFixture {
 protected:
  WheelMover& Wheel() {
    Scene("Garage", [](Runtime& rt) { rt.CreateObject("Wheel").AddComponent<WheelMover>(); });
    Load("Garage");
    return *runtime.FindObjectOfType<WheelMover>();
  }
};

TEST_F(WheelMoverTest, TurnsAFixedAnglePerFrameEvenWhilePaused) {
  WheelMover& wheel = Wheel();
  wheel.Z = true;
  runtime.Time().timeScale = 0;
  RunFrames(3);
  EXPECT_NEAR(wheel.Object().LocalEulerAngles().z, 30, 1e-3);
  EXPECT_NEAR(wheel.Object().LocalEulerAngles().x, 0, 1e-3);
  EXPECT_NEAR(wheel.Object().LocalEulerAngles().y, 0, 1e-3);
}

// About its own axes, X before Y: a quarter turn of each leaves the wheel's front facing +x
// (Y first would point it down).
TEST_F(WheelMoverTest, TurnsAboutXThenYThenZ) {
  WheelMover& wheel = Wheel();
  wheel.X = wheel.Y = true;
  wheel.turnSpeed = 45;
  wheel.direction = 2;
  RunFrames(1);
  Vec3 front = wheel.Object().Forward();
  EXPECT_NEAR(front.x, 1, 1e-4);
  EXPECT_NEAR(front.y, 0, 1e-4);
  EXPECT_NEAR(front.z, 0, 1e-4);
}

// Every script is a new launch: the guard of its first scene keeps that scene's object again.
TEST(KeepAliveGuard, KeepsTheFirstObjectOfEveryScriptsGame) {
  ScenarioRunner runner{ScenarioOptions{}};
  const std::string script =
      "boot\nframes 1\nexpect DontDestroyOnLoad:exists true\n"
      "expect log-count \"Dont destroy : PushMessaging\" 1\n";
  std::ostringstream out;
  for (const char* name : {"first", "second"}) {
    ScenarioResult result = runner.RunText(name, script, out);
    EXPECT_EQ(result.failed, 0) << out.str();
    EXPECT_EQ(result.passed, 2) << out.str();
  }
}

// The token reaches the game, which notes it, but appears nowhere: not in the runner's output,
// not in the echoed log, not in a settings file, not in a message about a wrong line.
TEST(RegistrationToken, IsNeverPrintedLoggedOrStored) {
  const std::string token = "c3cr3t-t0k3n";
  ScenarioOptions options;
  options.echoLog = true;
  std::string stored;
  options.atEnd = [&](ScenarioGame& game) {
    game.Store().Save();
    for (const auto& entry : std::filesystem::directory_iterator(game.StoreFolder())) {
      std::ifstream file(entry.path(), std::ios::binary);
      stored += std::string(std::istreambuf_iterator<char>(file), {});
    }
  };
  std::ostringstream out;
  ScenarioRunner(options).RunText("token",
                                  "boot\nframes 1\npush token \"" + token +
                                      "\"\nstore int accept 1\npush token " + token + "\n",
                                  out);
  EXPECT_NE(out.str().find("log: Received Registration Token: \n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("token:5: `push token` takes the token as one quoted string"),
            std::string::npos)
      << out.str();
  EXPECT_FALSE(stored.empty());
  EXPECT_EQ(out.str().find(token), std::string::npos) << out.str();
  EXPECT_EQ(stored.find(token), std::string::npos);
}

class ReminderTest : public RuntimeFixture {
 protected:
  ReminderTest() { runtime.Provide<LocalNotifications>(&phone); }
  SimulatedNotifications phone{device};
};

// What the phone is handed: the reminder channel and one reminder on it, with the game's texts
// and icons, a day after the start.
TEST_F(ReminderTest, SchedulesTheReminderOnItsChannel) {
  device.SetClockTicks(HeadlessDevice::TicksOf(2026, 3, 10, 18, 0, 0));
  Scene("Menu", [](Runtime& rt) {
    rt.CreateObject("Reminder").AddComponent<MobileNotification>().NotificationHour = 24;
  });
  Load("Menu");
  RunFrames(1);

  const NotificationChannel* channel = phone.Channel("channel_id");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->name, "Notifications Channel");
  EXPECT_EQ(channel->description, "Reminder notifications");
  EXPECT_EQ(channel->importance, NotificationImportance::Default);
  EXPECT_EQ(channel->lockScreenVisibility, LockScreenVisibility::Private);
  EXPECT_FALSE(channel->canBypassDoNotDisturb || channel->canShowBadge || channel->enableLights ||
               channel->enableVibration || !channel->vibrationPattern.empty());

  ASSERT_EQ(phone.Pending().size(), 1u);
  const SimulatedNotifications::Entry& reminder = phone.Pending().front();
  EXPECT_EQ(reminder.channelId, "channel_id");
  EXPECT_EQ(reminder.notification.title, "We miss you !");
  EXPECT_EQ(reminder.notification.text, "It is time to fight the Terrorist !");
  EXPECT_EQ(reminder.notification.smallIcon, "icon_small");
  EXPECT_EQ(reminder.notification.largeIcon, "icon_large");
  // A day after the start, which came in the first frame.
  EXPECT_EQ(reminder.notification.fireTime, device.LocalClockTicks() + 24 * 3600 * 10'000'000LL);
}

TEST_F(ReminderTest, APhoneSchedulesNothingOnAChannelItDoesNotKnow) {
  EXPECT_EQ(phone.Schedule(MobileNotification::Reminder(0), "channel_id"), -1);
  EXPECT_TRUE(phone.Pending().empty());
  EXPECT_EQ(phone.Status(-1), NotificationStatus::Undetermined);
}

}  // namespace
}  // namespace sp
