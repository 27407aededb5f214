#pragma once
// The names of an enumeration's values, so that scripts and bindings can use them by name
// (RewardedVideoGrenade, Mission3). Every described enumeration is listed in one table.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sp {

class EnumInfo {
 public:
  EnumInfo(std::string name, std::vector<std::pair<std::string, int>> values);

  const std::string& Name() const { return name_; }
  const std::vector<std::pair<std::string, int>>& Values() const { return values_; }
  std::optional<int> ValueOf(const std::string& valueName) const;
  // The name of a value, or its decimal digits when it has none.
  std::string NameOf(int value) const;

  // Looks a value name up in every described enumeration.
  static std::optional<int> FindValue(const std::string& valueName);

 private:
  std::string name_;
  std::vector<std::pair<std::string, int>> values_;
};

}  // namespace sp

// Describes an enumeration declared with `const EnumInfo& DescribeEnum(Type);` in its header:
//   SP_DESCRIBE_ENUM(ToastLength, {{"Normal", 0}, {"Long", 1}})
#define SP_DESCRIBE_ENUM(Type, ...)                       \
  const ::sp::EnumInfo& DescribeEnum(Type) {              \
    static const ::sp::EnumInfo info(#Type, __VA_ARGS__); \
    return info;                                          \
  }                                                       \
  [[maybe_unused]] static const ::sp::EnumInfo& spEnumRegistered##Type = DescribeEnum(Type{});
