// The simulated ad mediation kit in scenario scripts: one per script, its rewarded video
// available, its full-screen ads taking the touches while they cover the screen; the `mediation`
// command and the checks `mediation-consent` and `mediation-inits`. `expect ad mediated` and
// `ads close` (ScenarioAds.cpp) see its ads too.
#include "app/ScenarioChecks.h"
#include "app/ScenarioSetup.h"
#include "app/ScenarioVerbs.h"
#include "platform/headless/SimulatedMediationKit.h"

namespace sp {
namespace {

SimulatedMediationKit& Kit(ScenarioContext& ctx) {
  SimulatedMediationKit* kit = ctx.Game().Owned<SimulatedMediationKit>();
  if (!kit) ctx.Abort("this game has no simulated mediation kit");
  return *kit;
}

// Whether the mediated video is available: set by `mediation available|unavailable`, kept over
// a relaunch.
struct MediationSetting {
  bool rewardedAvailable = true;
};

}  // namespace

SP_SCENARIO_SETUP([](ScenarioGame& game) {
  auto& kit = game.Own<SimulatedMediationKit>(game.GetRuntime());
  kit.SetRewardedAvailable(game.Kept<MediationSetting>().rewardedAvailable);
  game.AddScreenCover([&kit] { return kit.Covering(); });
})

// mediation available|unavailable, mediation finish true|false
SP_SCENARIO_VERB("mediation", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  SimulatedMediationKit& kit = Kit(ctx);
  switch (args.Choice(0, {"available", "unavailable", "finish"})) {
    case 0:
    case 1:
      args.ExpectCount(1);
      ctx.Game().Kept<MediationSetting>().rewardedAvailable = args.Word(0) == "available";
      kit.SetRewardedAvailable(args.Word(0) == "available");
      break;
    default:
      args.ExpectCount(2);
      if (!kit.FinishVideo(args.Bool(1)))
        ctx.Abort("`mediation finish`: no mediated video is showing");
  }
})

SP_SCENARIO_CHECK("mediation-consent", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  args.ExpectCount(1);
  std::optional<bool> consent = Kit(ctx).Consent();
  ctx.Expect(ScenarioValue::OfBool(args.Bool(0)),
             consent ? ScenarioReading(*consent) : ScenarioReading(), "the mediation consent");
})

SP_SCENARIO_CHECK("mediation-inits", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  args.ExpectCount(1);
  ctx.Expect(args.ValueFrom(0), Kit(ctx).Initializations(), "mediation kit initializations");
})

}  // namespace sp
