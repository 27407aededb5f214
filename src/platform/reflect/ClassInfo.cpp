#include "platform/reflect/ClassInfo.h"

#include "platform/reflect/EnumInfo.h"

namespace sp {
namespace {

// Where a plain kind sits in the Value variant.
std::size_t KindIndex(ValueKind kind) {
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

std::optional<Value> OperationInfo::Coerce(const Value& v) const {
  std::optional<Value> out;
  switch (argument) {
    case ValueKind::None:
      out.emplace();
      break;
    case ValueKind::Float:
      if (auto* i = std::get_if<int>(&v))
        out.emplace(static_cast<float>(*i));
      else if (std::holds_alternative<float>(v))
        out.emplace(v);
      break;
    case ValueKind::Enum:
      if (std::holds_alternative<int>(v)) {
        out.emplace(v);
      } else if (auto* s = std::get_if<std::string>(&v); s && enumInfo) {
        if (std::optional<int> value = enumInfo->ValueOf(*s)) out.emplace(*value);
      }
      break;
    default:
      if (v.index() == KindIndex(argument)) out.emplace(v);
      break;
  }
  return out;
}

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
