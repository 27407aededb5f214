#pragma once
// Per-launch setup of the simulated devices and kits: each hook runs for every script's fresh
// game, and again after every `relaunch`, once the runtime and the scene catalogue exist and
// before the next line. Use it to create a simulated service and hand it to the runtime:
//
//   SP_SCENARIO_SETUP([](ScenarioGame& game) {
//     auto& network = game.Own<SimulatedAdNetwork>();   // lives as long as this launch
//     network.SetFill(game.Kept<AdFill>().interstitial); // a setting kept over relaunches
//     game.GetRuntime().Provide<AdNetwork>(&network);
//   })
//
// What must outlive a relaunch (a setting of the service, what the device itself holds) goes
// in game.Kept<T>(), which lives for the whole script; game.Relaunched() tells the hook whether
// the script relaunched the game. Hooks run in the order their files were linked; they must
// not depend on each other.
#include <functional>

#include "app/ScenarioContext.h"  // ScenarioGame
#include "platform/core/LineName.h"

namespace sp {

class ScenarioGame;

class ScenarioSetup {
 public:
  using Handler = std::function<void(ScenarioGame&)>;
  static bool Add(Handler handler);
  static void RunAll(ScenarioGame& game);
};

}  // namespace sp

#define SP_SCENARIO_SETUP(...)                                       \
  [[maybe_unused]] static const bool SP_LINE_NAME(spScenarioSetup) = \
      ::sp::ScenarioSetup::Add(__VA_ARGS__);
