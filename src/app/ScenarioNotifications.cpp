// The simulated notification service in scenario scripts: one per script, answering status
// questions, showing due notifications before each frame; the `notifications` command and the
// checks `notifications`, `reminder-at` and `tray`.
#include "app/ScenarioChecks.h"
#include "app/ScenarioDate.h"
#include "app/ScenarioSetup.h"
#include "app/ScenarioVerbs.h"
#include "platform/core/Runtime.h"
#include "platform/headless/SimulatedNotifications.h"

namespace sp {
namespace {

SimulatedNotifications& Notifications(ScenarioContext& ctx) {
  SimulatedNotifications* service = ctx.Game().Owned<SimulatedNotifications>();
  if (!service) ctx.Abort("this game has no simulated notification service");
  return *service;
}

}  // namespace

// The system holds the reminders, so they outlive a relaunch of the game.
SP_SCENARIO_SETUP([](ScenarioGame& game) {
  auto& service = game.Kept<SimulatedNotifications>(game.Device());
  game.GetRuntime().Provide<LocalNotifications>(&service);
  game.AddFrameHook([&service] { service.Deliver(); });
})

// notifications status unavailable|normal
SP_SCENARIO_VERB("notifications", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  args.ExpectCount(2);
  args.Choice(0, {"status"});
  Notifications(ctx).SetStatusKnown(args.Choice(1, {"unavailable", "normal"}) == 1);
})

SP_SCENARIO_CHECK("notifications", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  ctx.Expect(ctx.Args().ValueFrom(0), static_cast<int>(Notifications(ctx).Pending().size()),
             "pending notifications");
})

SP_SCENARIO_CHECK("reminder-at", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  args.ExpectCount(1);
  const ScenarioToken& token = args.At(0);
  auto ticks = ScenarioDate::ParseTicks(token.text);
  if (token.kind != ScenarioToken::Kind::Word || !ticks)
    ctx.Abort("`expect reminder-at` needs a local time YYYY-MM-DDTHH:MM:SS, got " + token.text);
  const auto& pending = Notifications(ctx).Pending();
  if (pending.size() != 1) {
    ctx.Fail("expected one pending reminder at " + token.text + ", got " +
             std::to_string(pending.size()) + " pending");
    return;
  }
  ctx.Expect(ScenarioValue::OfString(token.text),
             ScenarioDate::Format(pending.front().notification.fireTime), "the reminder's time");
})

SP_SCENARIO_CHECK("tray", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  ctx.Expect(ctx.Args().ValueFrom(0), static_cast<int>(Notifications(ctx).Tray().size()),
             "notifications in the tray");
})

}  // namespace sp
