/*
 * Turns loosely typed arguments into the types a bound operation takes, and finds operations and
 * fields by name. CoerceSingle hands its one value to OperationInfo::Coerce, which asks each
 * parameter in turn and gathers the results in a new list for invoke. An empty optional means the
 * call is refused, while an optional holding an empty list is a valid call without arguments.
 */
#include "platform/reflect/ClassInfo.h"

#include "platform/reflect/EnumInfo.h"

namespace sp {
namespace {

// Where a plain kind sits in the Value variant.
std::size_t KindIndex(ValueKind kind) {
  // These numbers follow the order of the alternatives in Value, so a change to that variant must
  // be repeated here.
  switch (kind) {
    case ValueKind::Bool:
      return 1;
    case ValueKind::Int:
      return 2;
    case ValueKind::Float:
      return 3;
    case ValueKind::String:
      return 4;
    case ValueKind::Vec3:
      return 5;
    default:
      return 0;
  }
}

}  // namespace

std::optional<Value> ParameterInfo::Coerce(const Value& v) const {
  std::optional<Value> out;
  switch (kind) {
    case ValueKind::None:
      break;
    case ValueKind::Float:
      // An int 3 becomes 3.0f. The reverse is refused: a float given to an Int parameter reaches
      // the default case and fails the index comparison.
      if (auto* i = std::get_if<int>(&v))
        out.emplace(static_cast<float>(*i));
      else if (std::holds_alternative<float>(v))
        out.emplace(v);
      break;
    case ValueKind::Enum:
      // An int passes whether or not the enumeration names it; a string needs enumInfo and an
      // exact match.
      if (std::holds_alternative<int>(v)) {
        out.emplace(v);
      } else if (auto* s = std::get_if<std::string>(&v); s && enumInfo) {
        if (std::optional<int> value = enumInfo->ValueOf(*s)) out.emplace(*value);
      }
      break;
    default:
      if (v.index() == KindIndex(kind)) out.emplace(v);
      break;
  }
  return out;
}

std::optional<std::vector<Value>> OperationInfo::Coerce(const std::vector<Value>& arguments) const {
  if (arguments.size() != parameters.size()) return std::nullopt;
  std::vector<Value> out;
  out.reserve(arguments.size());
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::optional<Value> converted = parameters[i].Coerce(arguments[i]);
    if (!converted) return std::nullopt;
    out.push_back(std::move(*converted));
  }
  return out;
}

std::optional<std::vector<Value>> OperationInfo::CoerceSingle(const Value& argument) const {
  if (parameters.empty()) return std::vector<Value>{};
  if (parameters.size() > 1) return std::nullopt;
  return Coerce({argument});
}

const OperationInfo* ClassInfo::FindOperation(const std::string& operation) const {
  // The result points into the vector, so adding operations later can invalidate it.
  for (const OperationInfo& op : operations)
    if (op.name == operation) return &op;
  return nullptr;
}

const FieldInfo* ClassInfo::FindField(const std::string& field) const {
  for (const FieldInfo& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

}  // namespace sp
