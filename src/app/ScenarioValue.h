#pragma once
// A value written in a scenario line: an integer, a float, true or false, a quoted string, the
// name of an enumeration value, three numbers for a vector, or a range A..B to check a number
// against. It converts to the runtime's Value for a field or an operation, and checks a value
// read from the game (floats within 0.001).
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/ScenarioToken.h"
#include "platform/core/Vec3.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/Value.h"

namespace sp {

class EnumInfo;

// A value read from the game, with what it takes to compare and print it.
struct ScenarioReading {
  ScenarioReading() = default;
  // Made from what was read (a bool, an int, a float, a string, a vector, or a Value), built in
  // place: pass the plain value rather than a Value made for the call.
  template <class T, class = std::enable_if_t<std::is_constructible_v<Value, T&&>>>
  ScenarioReading(T&& v, const EnumInfo* info = nullptr)
      : value(std::forward<T>(v)), enumInfo(info) {}

  Value value;
  const EnumInfo* enumInfo = nullptr;  // ints of an enumeration print by name
  bool angles = false;                 // a vector of Euler angles in degrees: 360 apart is the same
};

class ScenarioValue {
 public:
  enum class Kind { Bool, Int, Float, String, Name, Vector, Range };

  static constexpr double kTolerance = 0.001;

  // Reads the tokens [from, end) as one value. Throws ScenarioError when they are not one.
  static ScenarioValue Parse(const std::vector<ScenarioToken>& tokens, std::size_t from);

  // A value made by a check from its own arguments (a scene name, on/off).
  static ScenarioValue OfString(std::string text);
  static ScenarioValue OfBool(bool value);

  Kind GetKind() const { return kind_; }

  // The value for a field or an operation argument of that kind; nothing when it does not fit.
  std::optional<Value> ToValue(ValueKind want, const EnumInfo* enumInfo) const;
  // Whether a value read from the game is this one (or, for a range, inside it).
  bool Matches(const ScenarioReading& actual) const;

  // As a script would write it: 3, 0.5, true, "text", Mission3, 1 2 3, 1..5.
  std::string ToString() const;
  static std::string Describe(const ScenarioReading& actual);
  // What a field or argument of that kind takes, for messages ("an integer", "a value of Mission").
  static std::string KindName(ValueKind kind, const EnumInfo* enumInfo);

 private:
  // The integer an enumeration name stands for: in `enumInfo` when given, else in any
  // described enumeration.
  std::optional<int> NameValue(const EnumInfo* enumInfo) const;

  Kind kind_ = Kind::Int;
  bool bool_ = false;
  double number_ = 0;  // Int and Float
  std::string text_;   // String and Name
  Vec3 vector_;
  double low_ = 0, high_ = 0;
};

}  // namespace sp
