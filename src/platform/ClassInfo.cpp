/*
 * Looks up a class's described operations and fields by name, and fits a loosely typed value to
 * the argument an operation takes.
 */
#include "platform/ClassInfo.h"

#include "platform/EnumInfo.h"

namespace sp {

// Returns the value in the argument's type, or nothing when it does not fit. The one numeric
// conversion is int to float: 3 becomes 3.0, but a float is refused for an Int.
std::optional<Value> OperationInfo::Coerce(const Value& v) const {
  switch (argument) {
    case ValueKind::None:
      // An operation without an argument accepts whatever is given and drops it.
      return Value{};
    case ValueKind::Bool:
      if (std::holds_alternative<bool>(v)) return v;
      break;
    case ValueKind::Int:
      if (std::holds_alternative<int>(v)) return v;
      break;
    case ValueKind::Float:
      if (std::holds_alternative<float>(v)) return v;
      if (auto* i = std::get_if<int>(&v)) return Value{static_cast<float>(*i)};
      break;
    case ValueKind::String:
      if (std::holds_alternative<std::string>(v)) return v;
      break;
    case ValueKind::Vec3:
      if (std::holds_alternative<Vec3>(v)) return v;
      break;
    case ValueKind::Enum:
      if (std::holds_alternative<int>(v)) return v;
      // An enum can be given by name too; an unknown name, or a missing enumInfo, ends in refusal.
      if (auto* s = std::get_if<std::string>(&v); s && enumInfo)
        if (auto value = enumInfo->ValueOf(*s)) return Value{*value};
      break;
  }
  return std::nullopt;
}

// Gives the first match, or null for an unknown name, so callers must check.
const OperationInfo* ClassInfo::FindOperation(const std::string& operation) const {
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
