#pragma once
// The one rule of the tables that fill themselves at program start (component classes, content
// loaders, scenes and templates, the scenario runner's commands): a name registered twice is
// refused, loudly. The program stops before its first frame with a line naming the table and the
// name, so no scene, binding or script can ever run with the wrong entry of two.
#include <string_view>

namespace sp {

class DuplicateName {
 public:
  // Writes `the <kind> "<name>" is registered twice` to the standard error and stops the
  // program.
  [[noreturn]] static void Refuse(std::string_view kind, std::string_view name);
};

}  // namespace sp
