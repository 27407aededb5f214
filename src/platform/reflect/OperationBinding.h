#pragma once
// A call of a bound operation on a component, by name, with a fixed argument: what a button click
// or a UI event runs. Resolved through the target's class table entry when it fires.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/reflect/Value.h"

namespace sp {

struct OperationBinding {
  Handle<Component> target;
  std::string operation;
  Value argument;

  // Runs the operation when the target is alive and has it; logs a clear line otherwise.
  void Fire() const;
};

}  // namespace sp
