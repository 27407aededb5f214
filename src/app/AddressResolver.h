#pragma once
// Resolves scenario addresses against the living objects of a runtime, through the class table.
#include <optional>
#include <string>

#include "app/ScenarioAddress.h"
#include "app/ScenarioTarget.h"

namespace sp {

class ClassInfo;
class Component;
class Runtime;

class AddressResolver {
 public:
  struct Result {
    std::optional<ScenarioTarget> target;
    std::string error;     // why there is no target
    bool missing = false;  // the address is sound but leads to nothing living (no component,
                           // an empty reference, no such child, an element past the end)
  };

  explicit AddressResolver(Runtime& runtime) : runtime_(runtime) {}

  Result Resolve(const ScenarioAddress& address) const;
  // The component CLASS[#N] names: the N-th living one in creation order, or without N the first
  // on a shown object, else the first there is. nullptr with `why` when there is none.
  Component* Pick(const ClassInfo& info, std::optional<int> number, std::string& why) const;

 private:
  Runtime& runtime_;
};

}  // namespace sp
