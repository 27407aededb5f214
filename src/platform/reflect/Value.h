#pragma once
// A plain value as the class table, animation events, button bindings and scenario scripts pass
// it: nothing, a bool, an int (also enumerations), a float, a string (also clip and sprite names)
// or a vector.
#include <string>
#include <variant>

#include "platform/core/Vec3.h"

namespace sp {

using Value = std::variant<std::monostate, bool, int, float, std::string, Vec3>;

// How a value is written in logs and scenario messages ("", true, 3, 0.5, "text", (1, 2, 3)).
std::string ValueToString(const Value& value);

}  // namespace sp
