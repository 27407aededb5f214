#pragma once
// An animation controller: bool parameters by name that drive its states (for example a panel's
// "show" transition), and the component's enabled flag.
#include <map>
#include <string>

#include "platform/core/Component.h"

namespace sp {

class Animator : public Component {
  SP_COMPONENT(Animator)
 public:
  void SetBool(const std::string& name, bool value) { parameters_[name] = value; }
  // A parameter never set reads false.
  bool GetBool(const std::string& name) const;
  const std::map<std::string, bool>& Parameters() const { return parameters_; }

 private:
  std::map<std::string, bool> parameters_;
};

}  // namespace sp
