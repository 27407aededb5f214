#pragma once
// What a scenario command, check or property handler works with: the script's game (runtime,
// headless device, settings store, log, owned simulated services), the line's arguments, the
// address resolver, and the two ways of failing:
//   Fail(message)   a failed check; the script goes on (a check that does not hold);
//   Abort(message)  a failed check that ends the script (a line that cannot be carried out).
// Both print "FILE:LINE: message". A check passes when its handler returns without either;
// checks report mismatches as "expected ..., got ..." (Expect does that).
#include <optional>
#include <ostream>
#include <string>

#include "app/AddressResolver.h"
#include "app/ScenarioArgs.h"
#include "app/ScenarioGame.h"
#include "app/ScenarioTarget.h"
#include "app/ScenarioValue.h"

namespace sp {

class ClassInfo;
class Component;
class SceneObject;

class ScenarioContext {
 public:
  // Failures are printed to `out` and counted in `failures` (the script's count).
  ScenarioContext(ScenarioGame& game, ScenarioArgs args, const std::string& file, int line,
                  std::ostream& out, int& failures);

  ScenarioGame& Game() { return game_; }
  Runtime& GetRuntime() { return game_.GetRuntime(); }
  HeadlessDevice& Device() { return game_.Device(); }
  SettingsStore& Store() { return game_.Store(); }
  Log& GetLog() { return game_.GetLog(); }
  const ScenarioArgs& Args() const { return args_; }
  const std::string& File() const { return file_; }
  int Line() const { return line_; }

  // For a property written NAME.DETAIL (param.show): DETAIL; "" otherwise.
  const std::string& Detail() const { return detail_; }
  void SetDetail(std::string detail) { detail_ = std::move(detail); }

  void Fail(const std::string& message);
  [[noreturn]] void Abort(const std::string& message);
  // Fails with "expected EXPECTED, got ACTUAL" unless the value matches; returns whether it did.
  // `what` (optional) names what was read: "expected 3 for coins, got 2".
  bool Expect(const ScenarioValue& expected, const ScenarioReading& actual,
              const std::string& what = "");

  // Resolves an address (aborts when it is not one or leads to nothing).
  ScenarioTarget Resolve(const std::string& address);
  ScenarioTarget Resolve(const ScenarioAddress& address);
  // The object an address ends at (for a component, the object it sits on); aborts for values.
  SceneObject& ResolveObject(const std::string& address);
  // The component CLASS[#N] names (aborts when the class is unknown or has none living).
  Component& PickComponent(const std::string& className, std::optional<int> number);
  const AddressResolver& Resolver() const { return resolver_; }

 private:
  ScenarioGame& game_;
  ScenarioArgs args_;
  AddressResolver resolver_;
  const std::string& file_;
  int line_;
  std::ostream& out_;
  std::string detail_;
  int& failures_;
};

}  // namespace sp
