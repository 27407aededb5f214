#pragma once
// A scenario line that cannot be carried out: it cannot be understood, an address resolves to
// nothing, or an argument does not fit. The runner reports it as a failed check on that line and
// ends the script.
#include <stdexcept>
#include <string>

namespace sp {

class ScenarioError : public std::runtime_error {
 public:
  explicit ScenarioError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace sp
