/*
 * Runs a named operation in stages: resolve the target, find the operation in its class, convert
 * the argument, invoke. A stage that fails ends the call before invoke.
 */
#include "platform/reflect/OperationBinding.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/ClassInfo.h"

namespace sp {

void OperationBinding::Fire() const {
  Component* component = target.Get();
  if (!component) {
    // Without a component there is no runtime to ask for a log, so the current one is used; if
    // there is none, the call ends silently.
    if (Runtime::HasCurrent())
      Runtime::Current().GetLog().Write("Binding " + operation + ": its target is gone");
    return;
  }
  Log& log = component->GetRuntime().GetLog();
  const OperationInfo* op = component->GetClass().FindOperation(operation);
  if (!op) {
    log.Write("Binding " + operation + ": class " + component->GetClass().name +
              " has no such operation");
    return;
  }
  std::optional<std::vector<Value>> coerced = op->CoerceSingle(argument);
  if (!coerced) {
    log.Write("Binding " + component->GetClass().name + "." + operation + ": it does not take " +
              ValueToString(argument));
    return;
  }
  op->invoke(*component, *coerced);
}

}  // namespace sp
