#pragma once
// The named checks of scenario scripts: `expect NAME ARGS...`. The handler sees the words after
// NAME in ctx.Args(); it passes by returning, and reports a check that does not hold with
// ctx.Expect(expected, actual) or ctx.Fail("expected ..., got ..."):
//
//   SP_SCENARIO_CHECK("tray", [](ScenarioContext& ctx) {
//     ctx.Args().ExpectCount(1);
//     ctx.Expect(ctx.Args().ValueFrom(0), Value(tray.DisplayedCount()), "notifications in the
//     tray");
//   })
//
// Anything after `expect` that is not a registered check name is read as an address.
#include <functional>

#include "app/ScenarioContext.h"
#include "app/ScenarioRegistry.h"
#include "platform/core/LineName.h"

namespace sp {

class ScenarioChecks
    : public ScenarioRegistry<ScenarioChecks, std::function<void(ScenarioContext&)>> {
 public:
  static constexpr const char* kWhat = "check";
};

}  // namespace sp

#define SP_SCENARIO_CHECK(name, ...)                                 \
  [[maybe_unused]] static const bool SP_LINE_NAME(spScenarioCheck) = \
      ::sp::ScenarioChecks::Add(name, __VA_ARGS__);
