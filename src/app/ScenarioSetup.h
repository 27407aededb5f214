#pragma once
// Per-script setup of the simulated devices and kits: each hook runs once for every script's
// fresh game, after the runtime and the scene catalogue exist and before the first line. Use
// it to create a simulated service for the script and hand it to the runtime:
//
//   SP_SCENARIO_SETUP([](ScenarioGame& game) {
//     auto& network = game.Own<SimulatedAdNetwork>();   // lives as long as the script
//     network.SetFill(true);                            // ads that fill
//     game.GetRuntime().Provide<AdNetwork>(&network);
//   })
//
// Hooks run in the order their files were linked; they must not depend on each other.
#include <functional>

#include "app/ScenarioContext.h"  // ScenarioGame, SP_SCENARIO_JOIN

namespace sp {

class ScenarioGame;

class ScenarioSetup {
 public:
  using Handler = std::function<void(ScenarioGame&)>;
  static bool Add(Handler handler);
  static void RunAll(ScenarioGame& game);
};

}  // namespace sp

#define SP_SCENARIO_SETUP(...)                                                     \
  [[maybe_unused]] static const bool SP_SCENARIO_JOIN(spScenarioSetup, __LINE__) = \
      ::sp::ScenarioSetup::Add(__VA_ARGS__);
