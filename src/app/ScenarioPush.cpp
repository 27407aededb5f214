// The simulated messaging service in scenario scripts: one per script; the `push` command that
// makes it deliver a registration token or a message. A token is a secret: nothing here repeats
// it, not even in a message about a wrong line.
#include "app/ScenarioSetup.h"
#include "app/ScenarioVerbs.h"
#include "platform/core/Runtime.h"
#include "platform/headless/SimulatedMessaging.h"

namespace sp {

SP_SCENARIO_SETUP([](ScenarioGame& game) {
  auto& service = game.Own<SimulatedMessaging>();
  game.GetRuntime().Provide<MessagingService>(&service);
})

// push token "T", push message "SENDER"
SP_SCENARIO_VERB("push", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  auto* service = ctx.Game().Owned<SimulatedMessaging>();
  if (!service) ctx.Abort("this game has no simulated messaging service");
  if (args.Choice(0, {"token", "message"}) == 0) {
    if (args.Count() != 2 || args.At(1).kind != ScenarioToken::Kind::String)
      ctx.Abort("`push token` takes the token as one quoted string");
    service->DeliverToken(RegistrationToken(args.At(1).text));
  } else {
    args.ExpectCount(2);
    service->DeliverMessage(PushMessage{args.String(1)});
  }
})

}  // namespace sp
