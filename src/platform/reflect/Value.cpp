/*
 * Formats a Value as text, choosing the branch for the held type at compile time. Floats, alone or
 * inside a vector, share one helper, so 2.0f prints as 2, just like the int 2.
 */
#include "platform/reflect/Value.h"

#include <charconv>
#include <type_traits>

namespace sp {
namespace {

// The shortest text that reads back as the same float.
std::string FloatText(float f) {
  char buffer[32];
  // to_chars writes no terminating zero, so the string's end comes from result.ptr.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string ValueToString(const Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // The last branch serves Vec3; a type newly added to Value would land there and fail to
        // compile without x, y and z.
        if constexpr (std::is_same_v<T, std::monostate>)
          return "";
        else if constexpr (std::is_same_v<T, bool>)
          return v ? "true" : "false";
        else if constexpr (std::is_same_v<T, int>)
          return std::to_string(v);
        else if constexpr (std::is_same_v<T, float>)
          return FloatText(v);
        else if constexpr (std::is_same_v<T, std::string>)
          return "\"" + v + "\"";
        else
          return "(" + FloatText(v.x) + ", " + FloatText(v.y) + ", " + FloatText(v.z) + ")";
      },
      value);
}

}  // namespace sp
