#pragma once
// An animation controller: bool parameters by name that drive its states (for example a panel's
// "show" transition), and the component's enabled flag. After the frame's updates it plays, on the
// animation player of its object, the clip of each state whose parameter changed.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sp {

class Animator : public Component {
  SP_COMPONENT(Animator)
 public:
  // A state driven by one bool parameter: when the parameter becomes true the clip `whenTrue`
  // plays, when it becomes false `whenFalse`. Parameters start false, with nothing played.
  struct BoolState {
    std::string parameter;
    std::string whenTrue;
    std::string whenFalse;
  };
  std::vector<BoolState> states;

  void SetBool(const std::string& name, bool value) { parameters_[name] = value; }
  // A parameter never set reads false.
  bool GetBool(const std::string& name) const;

  void LateUpdate() override;

 private:
  std::map<std::string, bool> parameters_;
  std::map<std::string, bool> played_;  // the value each state's clip was last played for
};

}  // namespace sp
