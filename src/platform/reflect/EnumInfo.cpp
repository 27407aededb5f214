/*
 * Translates between value names and numbers by linear search, in one enumeration or across the
 * shared list. The constructor puts its own address in that list, so an EnumInfo must not move or
 * die early; SP_DESCRIBE_ENUM makes it a function-local static.
 */
#include "platform/reflect/EnumInfo.h"

namespace sp {
namespace {

// Every described enumeration, in the order they were described.
std::vector<const EnumInfo*>& AllEnums() {
  static std::vector<const EnumInfo*> all;
  return all;
}

}  // namespace

EnumInfo::EnumInfo(std::string name, std::vector<std::pair<std::string, int>> values)
    : name_(std::move(name)), values_(std::move(values)) {
  AllEnums().push_back(this);
}

std::optional<int> EnumInfo::ValueOf(const std::string& valueName) const {
  for (const auto& [name, value] : values_)
    if (name == valueName) return value;
  return std::nullopt;
}

std::string EnumInfo::NameOf(int value) const {
  // When two names share a number, the one listed first is returned.
  for (const auto& [name, v] : values_)
    if (v == value) return name;
  return std::to_string(value);
}

std::optional<int> EnumInfo::FindValue(const std::string& valueName) {
  // When two enumerations share a value name, the one described first wins.
  for (const EnumInfo* info : AllEnums())
    if (auto value = info->ValueOf(valueName)) return value;
  return std::nullopt;
}

}  // namespace sp
