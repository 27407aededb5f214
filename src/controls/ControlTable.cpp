/*
 * Builds the control rows once, on first use, from the list of control names, and serves lookups
 * from that single copy.
 */
#include "controls/ControlTable.h"

namespace sp {
namespace {

// The joystick's loader is the one that keeps quiet when it applies a stored position.
constexpr std::string_view kQuietLoader = "Movement";

}  // namespace

const std::array<ControlRow, ControlTable::kCount>& ControlTable::Rows() {
  static const auto rows = [] {
    std::array<ControlRow, kCount> result;
    for (std::size_t i = 0; i < kCount; ++i) {
      ControlRow& row = result[i];
      row.name = keys::controlNames[i];
      // Flag numbers start at 1, so the row at index 0 gets 1.
      row.number = static_cast<int>(i) + 1;
      // The dereferences here and below require the key catalogue to know every number from 1 to
      // kCount and every listed name.
      row.flag = *keys::Customized(row.number);
      row.position = {*keys::ControlPosition(row.name, 'X'), *keys::ControlPosition(row.name, 'Y'),
                      *keys::ControlPosition(row.name, 'Z')};
      row.loaderLogsFlag = row.name != kQuietLoader;
      row.editorClass = std::string(row.name) + "_Drag";
      row.loaderClass = std::string(row.name) + "_Drop";
    }
    return result;
  }();
  return rows;
}

// The match is exact, including capitals.
std::optional<std::size_t> ControlTable::IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < kCount; ++i)
    if (Rows()[i].name == name) return i;
  return std::nullopt;
}

}  // namespace sp
