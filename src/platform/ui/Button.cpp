#include "platform/ui/Button.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(Button, c) {
  c.Operation("Click", &Button::Click);
  c.Field("interactable", &Button::interactable);
  c.Field("label", &Button::label);
}

void Button::AddClick(Component& target, const std::string& operation, Value argument) {
  const ClassInfo& info = target.GetClass();
  const OperationInfo* op = info.FindOperation(operation);
  std::optional<std::vector<Value>> coerced = op ? op->CoerceSingle(argument) : std::nullopt;
  if (!coerced) {
    // A scene builder bound something that does not exist: the scene cannot work, stop here.
    std::string message =
        "Button '" + Object().Name() + "': class " + info.name +
        (op ? " operation " + operation + " does not take the argument " + ValueToString(argument)
            : " has no bound operation " + operation);
    GetRuntime().GetLog().Write(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
  }
  onClick.push_back(OperationBinding{Handle<Component>(&target), operation,
                                     coerced->empty() ? Value{} : coerced->front()});
}

bool Button::CanClick() const {
  return IsAlive() && IsActiveAndEnabled() && interactable;
}

bool Button::Click() {
  if (!CanClick()) return false;
  // A binding may change the list (or destroy this button): run a copy.
  std::vector<OperationBinding> bindings = onClick;
  for (const OperationBinding& binding : bindings) binding.Fire();
  return true;
}

}  // namespace sp
