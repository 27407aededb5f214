#pragma once
// The commands of scenario scripts, by their first word. The runner's own commands (boot,
// frames, tap, store, clock...) are registered here like everyone else's, so a simulated device
// or kit adds its commands from a file of its own, without touching the runner:
//
//   // src/app/ScenarioAdsVerbs.cpp
//   #include "app/ScenarioVerbs.h"
//   namespace sp {
//   SP_SCENARIO_VERB("ads", [](ScenarioContext& ctx) {
//     const ScenarioArgs& args = ctx.Args();          // the words after "ads"
//     auto* network = ctx.GetRuntime().Service<SimulatedAdNetwork>();
//     switch (args.Choice(0, {"interstitial", "rewarded", "close", "earn"})) { ... }
//     // a bad argument throws through the accessors; ctx.Abort("why") ends the script,
//     // ctx.Fail("why") records a failed check and goes on
//   })
//   }  // namespace sp
//
// Checks (`expect NAME ...`) go through ScenarioChecks.h, properties of addresses
// (`expect ADDRESS:NAME VALUE`) through ScenarioProperties.h, and per-script setup of simulated
// services (runtime.Provide, defaults such as "ads fill") through ScenarioSetup.h.
#include <functional>

#include "app/ScenarioContext.h"
#include "app/ScenarioRegistry.h"
#include "platform/core/LineName.h"

namespace sp {

class ScenarioVerbs
    : public ScenarioRegistry<ScenarioVerbs, std::function<void(ScenarioContext&)>> {
 public:
  static constexpr const char* kWhat = "command";
};

}  // namespace sp

#define SP_SCENARIO_VERB(name, ...)                                 \
  [[maybe_unused]] static const bool SP_LINE_NAME(spScenarioVerb) = \
      ::sp::ScenarioVerbs::Add(name, __VA_ARGS__);
