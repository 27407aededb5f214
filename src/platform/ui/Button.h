#pragma once
// A UI button: a click runs its bindings in order, when the button is enabled, interactable and
// its object shown.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflect/OperationBinding.h"

namespace sp {

class Button : public Component {
  SP_COMPONENT(Button)
 public:
  bool interactable = true;
  std::string label;  // drawn on the button when it has no text child
  std::vector<OperationBinding> onClick;

  // Binds a click to a bound operation of a component (checked against its class table entry:
  // an unknown operation is a programming error and aborts the scene build with a clear message).
  void AddClick(Component& target, const std::string& operation, Value argument = {});
  // Whether a tap would reach the bindings now.
  bool CanClick() const;
  // Runs the bindings if CanClick(); returns whether it did.
  bool Click();
};

}  // namespace sp
