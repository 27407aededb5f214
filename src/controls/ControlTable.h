#pragma once
// The control table: the eleven on-screen controls of the mission, in the order of their flag
// numbers (Fire is 1, Gernade is 11), each with its settings keys. The editors and loaders of the
// control layout are written once over a row of this table.
#include <array>
#include <optional>
#include <string_view>

#include "controls/ControlRow.h"
#include "profile/KeyCatalogue.h"

namespace sp {

class ControlTable {
 public:
  static constexpr std::size_t kCount = keys::controlNames.size();

  static const std::array<ControlRow, kCount>& Rows();
  static const ControlRow& At(std::size_t index) { return Rows()[index]; }
  // The index of the control with that name, or nothing.
  static std::optional<std::size_t> IndexOf(std::string_view name);
};

}  // namespace sp
