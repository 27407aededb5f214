/*
 * Holds the value a script line expects and compares it with what the game gives back. Parse picks
 * the kind from the tokens alone, without knowing the type on the other side; kind_ then says
 * which stored member counts. ToValue converts to a wanted type under strict rules, while Matches
 * is looser and allows kTolerance on floats. ToString and Describe print the expected and the
 * actual side with the same number and quote rules, so the two can be compared by eye.
 */
#include "app/ScenarioValue.h"

#include <climits>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "app/ScenarioError.h"
#include "platform/reflect/EnumInfo.h"

namespace sp {
namespace {

// Whole numbers in the int range print with all their digits (2147483647, not 2.147484e+09);
// others with seven significant digits, as much as a float holds.
std::string FormatNumber(double x) {
  // The range test comes before the cast, which is undefined for a double outside int. Infinity
  // fails it and NaN fails the trunc comparison, so both go to the stream.
  if (std::trunc(x) == x && std::fabs(x) <= INT_MAX) return std::to_string(static_cast<int>(x));
  std::ostringstream out;
  // Seven digits hide the noise of widening: 0.1f becomes 0.10000000149 as a double and prints as
  // 0.1.
  out << std::setprecision(7) << x;
  return out.str();
}

std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// A bool is deliberately not a number here, so 1.0 does not match true.
std::optional<double> NumberOf(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return *f;
  return std::nullopt;
}

bool Near(double a, double b) {
  return std::fabs(a - b) <= ScenarioValue::kTolerance;
}

// Angles in degrees are the same when they differ by whole turns.
bool NearAngle(double a, double b) {
  // For 359 and -2 the difference is 361, which leaves 1. For 350 and 10 it is 340, and the
  // shorter way round, 20, is taken.
  double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360.0 - d) <= ScenarioValue::kTolerance;
}

}  // namespace

ScenarioValue ScenarioValue::Parse(const std::vector<ScenarioToken>& tokens, std::size_t from) {
  // The comparison guards the unsigned subtraction, which would wrap to a huge count if from lay
  // past the end.
  const std::size_t count = from < tokens.size() ? tokens.size() - from : 0;
  ScenarioValue v;
  if (count == 0) throw ScenarioError("a value is missing at the end of the line");
  using TK = ScenarioToken::Kind;
  // Exactly three words are read as a vector, so one word among them that is not a number is an
  // error.
  if (count == 3) {
    for (std::size_t i = from; i < tokens.size(); ++i)
      if (tokens[i].kind != TK::Number)
        throw ScenarioError("expected one value or three numbers for a vector, got `" +
                            tokens[i].text + "` among three words");
    v.kind_ = Kind::Vector;
    v.vector_ =
        Vec3(static_cast<float>(tokens[from].number), static_cast<float>(tokens[from + 1].number),
             static_cast<float>(tokens[from + 2].number));
    return v;
  }
  if (count != 1)
    throw ScenarioError("expected one value or three numbers for a vector, got " +
                        std::to_string(count) + " words");
  const ScenarioToken& t = tokens[from];
  switch (t.kind) {
    case TK::String:
      v.kind_ = Kind::String;
      v.text_ = t.text;
      return v;
    case TK::Number:
      // The spelling matters later: `5` fits an int or a float in ToValue, but `5.0` fits only a
      // float.
      v.kind_ = t.isInteger ? Kind::Int : Kind::Float;
      v.number_ = t.number;
      return v;
    case TK::Range:
      v.kind_ = Kind::Range;
      v.low_ = t.low;
      v.high_ = t.high;
      return v;
    case TK::Word:
      break;
  }
  if (t.text == "true" || t.text == "false") {
    v.kind_ = Kind::Bool;
    v.bool_ = t.text == "true";
    return v;
  }
  // A name from any enumeration is accepted, as the one it is meant for is not known yet. The text
  // is kept, and NameValue turns it into a number later.
  if (!EnumInfo::FindValue(t.text))
    throw ScenarioError("`" + t.text +
                        "` is not a value (a number, true or false, a quoted string, a range "
                        "A..B or the name of an enumeration value)");
  v.kind_ = Kind::Name;
  v.text_ = t.text;
  return v;
}

ScenarioValue ScenarioValue::OfString(std::string text) {
  ScenarioValue v;
  v.kind_ = Kind::String;
  v.text_ = std::move(text);
  return v;
}

ScenarioValue ScenarioValue::OfBool(bool value) {
  ScenarioValue v;
  v.kind_ = Kind::Bool;
  v.bool_ = value;
  return v;
}

std::optional<int> ScenarioValue::NameValue(const EnumInfo* enumInfo) const {
  // With a known enumeration the name must belong to it; a name that exists only in another one
  // gives no value.
  if (enumInfo) return enumInfo->ValueOf(text_);
  return EnumInfo::FindValue(text_);
}

std::optional<Value> ScenarioValue::ToValue(ValueKind want, const EnumInfo* enumInfo) const {
  // Built in place: no Value temporary is moved into the result.
  std::optional<Value> out;
  // A kind that does not fit leaves out empty, and the caller has to handle that; nothing is
  // thrown here.
  switch (want) {
    case ValueKind::Bool:
      if (kind_ == Kind::Bool) out.emplace(bool_);
      break;
    case ValueKind::Int:
    case ValueKind::Enum:
      if (kind_ == Kind::Int) {
        out.emplace(static_cast<int>(number_));
      } else if (kind_ == Kind::Name) {
        if (std::optional<int> n = NameValue(enumInfo)) out.emplace(*n);
      }
      break;
    case ValueKind::Float:
      if (kind_ == Kind::Int || kind_ == Kind::Float) out.emplace(static_cast<float>(number_));
      break;
    case ValueKind::String:
      if (kind_ == Kind::String) out.emplace(text_);
      break;
    case ValueKind::Vec3:
      if (kind_ == Kind::Vector) out.emplace(vector_);
      break;
    case ValueKind::None:
      break;
  }
  return out;
}

// A reading of an unsuitable type is simply no match, never an error.
bool ScenarioValue::Matches(const ScenarioReading& actual) const {
  const Value& a = actual.value;
  switch (kind_) {
    case Kind::Bool:
      if (auto* b = std::get_if<bool>(&a)) return *b == bool_;
      return false;
    case Kind::Int:
      // Two ints must be equal exactly; only a float reading gets the tolerance.
      if (auto* i = std::get_if<int>(&a)) return *i == static_cast<int>(number_);
      if (auto* f = std::get_if<float>(&a)) return Near(*f, number_);
      return false;
    case Kind::Float:
      if (auto x = NumberOf(a)) return Near(*x, number_);
      return false;
    case Kind::Range:
      // Both ends are inclusive. For `1..3` an int 3 passes and 4 fails, while a float may lie
      // outside by up to kTolerance.
      if (auto* i = std::get_if<int>(&a)) return *i >= low_ && *i <= high_;
      if (auto* f = std::get_if<float>(&a))
        return *f >= low_ - kTolerance && *f <= high_ + kTolerance;
      return false;
    case Kind::String:
      if (auto* s = std::get_if<std::string>(&a)) return *s == text_;
      return false;
    case Kind::Name:
      if (auto* i = std::get_if<int>(&a)) {
        // The reading's own enumeration decides the number, so equal names in different
        // enumerations are not mixed up.
        auto n = NameValue(actual.enumInfo);
        return n && *n == *i;
      }
      return false;
    case Kind::Vector:
      if (auto* p = std::get_if<Vec3>(&a)) {
        // Both functions have the same signature, so one pointer serves all three axes.
        auto same = actual.angles ? NearAngle : Near;
        return same(p->x, vector_.x) && same(p->y, vector_.y) && same(p->z, vector_.z);
      }
      return false;
  }
  return false;
}

std::string ScenarioValue::ToString() const {
  switch (kind_) {
    case Kind::Bool:
      return bool_ ? "true" : "false";
    case Kind::Int:
    case Kind::Float:
      return FormatNumber(number_);
    case Kind::String:
      return Quote(text_);
    case Kind::Name:
      return text_;
    case Kind::Vector:
      return FormatNumber(vector_.x) + " " + FormatNumber(vector_.y) + " " +
             FormatNumber(vector_.z);
    case Kind::Range:
      return FormatNumber(low_) + ".." + FormatNumber(high_);
  }
  return "";
}

std::string ScenarioValue::Describe(const ScenarioReading& actual) {
  const Value& a = actual.value;
  if (std::holds_alternative<std::monostate>(a)) return "nothing";
  if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
  // With an enumeration the name is printed, matching how ToString shows an expected name.
  if (auto* i = std::get_if<int>(&a))
    return actual.enumInfo ? actual.enumInfo->NameOf(*i) : std::to_string(*i);
  if (auto* f = std::get_if<float>(&a)) return FormatNumber(*f);
  if (auto* s = std::get_if<std::string>(&a)) return Quote(*s);
  // Vec3 is the one alternative left; std::get would throw if Value held anything else.
  const Vec3& p = std::get<Vec3>(a);
  return FormatNumber(p.x) + " " + FormatNumber(p.y) + " " + FormatNumber(p.z);
}

// The phrases name what a script has to write, not the C++ type, so they can be put straight into
// an error message.
std::string ScenarioValue::KindName(ValueKind kind, const EnumInfo* enumInfo) {
  switch (kind) {
    case ValueKind::Bool:
      return "true or false";
    case ValueKind::Int:
      return "an integer";
    case ValueKind::Float:
      return "a number";
    case ValueKind::String:
      return "a quoted string";
    case ValueKind::Vec3:
      return "three numbers";
    case ValueKind::Enum:
      return enumInfo ? "a value of " + enumInfo->Name() : "an enumeration value";
    case ValueKind::None:
      break;
  }
  return "no value";
}

}  // namespace sp
