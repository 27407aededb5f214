// The simulated ad network in scenario scripts: one per script, filling by default, answering
// loads before each frame and taking the touches while an ad covers the screen; the `ads`
// command and the checks `ad`, `ad-loads` and `ad-unit`. `ads close` and `expect ad` also see
// the full-screen ads of the mediation kit (ScenarioMediation.cpp).
#include "app/ScenarioChecks.h"
#include "app/ScenarioSetup.h"
#include "app/ScenarioVerbs.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/headless/SimulatedMediationKit.h"

namespace sp {
namespace {

using Format = SimulatedAdNetwork::Format;

SimulatedAdNetwork& Network(ScenarioContext& ctx) {
  SimulatedAdNetwork* network = ctx.Game().Owned<SimulatedAdNetwork>();
  if (!network) ctx.Abort("this game has no simulated ad network");
  return *network;
}

Format FormatAt(const ScenarioArgs& args, std::size_t i) {
  return args.Choice(i, {"interstitial", "rewarded"}) == 0 ? Format::Interstitial
                                                           : Format::Rewarded;
}

// How the network answers loads: set by `ads ... fill|nofill`, kept over a relaunch.
struct AdFill {
  bool interstitial = true;
  bool rewarded = true;
};

// The mediation kit's ad covering the screen now, if the script has the kit.
bool MediatedShowing(ScenarioContext& ctx) {
  const SimulatedMediationKit* kit = ctx.Game().Owned<SimulatedMediationKit>();
  return kit && kit->Covering();
}

// The player closes the mediation kit's ad: a video closed this way was not watched to the end.
bool CloseMediated(ScenarioContext& ctx) {
  SimulatedMediationKit* kit = ctx.Game().Owned<SimulatedMediationKit>();
  return kit && (kit->CloseInterstitial() || kit->FinishVideo(false));
}

}  // namespace

SP_SCENARIO_SETUP([](ScenarioGame& game) {
  auto& network = game.Own<SimulatedAdNetwork>(game.GetRuntime());
  const AdFill& fill = game.Kept<AdFill>();
  network.SetFill(Format::Interstitial, fill.interstitial);
  network.SetFill(Format::Rewarded, fill.rewarded);
  game.AddFrameHook([&network] { network.Frame(); });
  game.AddScreenCover([&network] { return network.Covering(); });
})

// ads interstitial fill|nofill, ads rewarded fill|nofill|failshow, ads close, ads earn
SP_SCENARIO_VERB("ads", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  SimulatedAdNetwork& network = Network(ctx);
  switch (args.Choice(0, {"interstitial", "rewarded", "close", "earn"})) {
    case 0:
      args.ExpectCount(2);
      ctx.Game().Kept<AdFill>().interstitial = args.Choice(1, {"fill", "nofill"}) == 0;
      network.SetFill(Format::Interstitial, ctx.Game().Kept<AdFill>().interstitial);
      break;
    case 1:
      args.ExpectCount(2);
      if (std::size_t how = args.Choice(1, {"fill", "nofill", "failshow"}); how < 2) {
        ctx.Game().Kept<AdFill>().rewarded = how == 0;
        network.SetFill(Format::Rewarded, how == 0);
      } else {
        network.FailNextRewardedShow();
      }
      break;
    case 2:
      args.ExpectCount(1);
      if (!CloseMediated(ctx) && !network.Close())
        ctx.Abort("`ads close`: no full-screen ad is showing");
      break;
    default:
      args.ExpectCount(1);
      if (!network.Earn())
        ctx.Abort("`ads earn`: no rewarded ad is showing, or its reward was already earned");
  }
})

// The mediation kit's ad is drawn over the network's, so it is the one showing when both are.
SP_SCENARIO_CHECK("ad", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  args.ExpectCount(1);
  static const char* const kNames[] = {"interstitial", "rewarded", "mediated", "none"};
  std::size_t expected = args.Choice(0, {"interstitial", "rewarded", "mediated", "none"});
  std::optional<Format> showing = Network(ctx).Showing();
  std::size_t actual = MediatedShowing(ctx)               ? 2
                       : !showing                         ? 3
                       : *showing == Format::Interstitial ? 0
                                                          : 1;
  if (actual != expected)
    ctx.Fail(std::string("expected ad ") + kNames[expected] + ", got " + kNames[actual]);
})

SP_SCENARIO_CHECK("ad-loads", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  args.ExpectCount(2);
  Format format = FormatAt(args, 0);
  ctx.Expect(args.ValueFrom(1), Network(ctx).LoadCount(format), args.Word(0) + " load requests");
})

SP_SCENARIO_CHECK("ad-unit", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  args.ExpectCount(2);
  std::optional<std::string> unit = Network(ctx).LastUnit(FormatAt(args, 0));
  if (!unit) {
    ctx.Fail("expected " + args.Word(0) + " unit \"" + args.Text(1) + "\", got no load request");
    return;
  }
  ctx.Expect(ScenarioValue::OfString(args.Text(1)), *unit, "the latest " + args.Word(0) + " unit");
})

}  // namespace sp
