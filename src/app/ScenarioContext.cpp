/*
 * Ties one script line's arguments to the game and gives its handler two ways to fail. Fail prints
 * and counts at once and then returns; Abort only throws, leaving the printing and counting to
 * whoever catches the error. The lookups turn a missing target or component into an Abort, so a
 * handler that gets a result back need not test it.
 */
#include "app/ScenarioContext.h"
#include "platform/reflect/ClassTable.h"

#include "app/ScenarioError.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/ClassInfo.h"

namespace sp {

// The file name, the stream and the failure count are kept as references, so the caller's objects
// must outlive the context.
ScenarioContext::ScenarioContext(ScenarioGame& game, ScenarioArgs args, const std::string& file,
                                 int line, std::ostream& out, int& failures)
    : game_(game),
      args_(std::move(args)),
      resolver_(game.GetRuntime()),
      file_(file),
      line_(line),
      out_(out),
      failures_(failures) {}

void ScenarioContext::Fail(const std::string& message) {
  out_ << file_ << ":" << line_ << ": " << message << "\n";
  ++failures_;
}

void ScenarioContext::Abort(const std::string& message) {
  throw ScenarioError(message);
}

bool ScenarioContext::Expect(const ScenarioValue& expected, const ScenarioReading& actual,
                             const std::string& what) {
  if (expected.Matches(actual)) return true;
  // With an empty `what` the middle part drops out: "expected 3, got 2".
  Fail("expected " + expected.ToString() + (what.empty() ? "" : " for " + what) + ", got " +
       ScenarioValue::Describe(actual));
  return false;
}

ScenarioTarget ScenarioContext::Resolve(const std::string& address) {
  return Resolve(ScenarioAddress::Parse(address));
}

ScenarioTarget ScenarioContext::Resolve(const ScenarioAddress& address) {
  AddressResolver::Result result = resolver_.Resolve(address);
  if (!result.target) Abort(result.error);
  return *result.target;
}

SceneObject& ScenarioContext::ResolveObject(const std::string& address) {
  ScenarioTarget target = Resolve(address);
  if (target.kind == ScenarioTarget::Kind::Value)
    Abort(target.address + " is a value, not an object");
  return *target.object;
}

Component& ScenarioContext::PickComponent(const std::string& className, std::optional<int> number) {
  const ClassInfo* info = ClassTable::Find(className);
  if (!info) Abort("there is no component class " + className);
  std::string why;
  // The resolver puts its reason in `why` when it picks nothing, and that text becomes the abort
  // message.
  Component* component = resolver_.Pick(*info, number, why);
  if (!component) Abort(why);
  return *component;
}

}  // namespace sp
