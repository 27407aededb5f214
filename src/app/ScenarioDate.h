#pragma once
// Local dates and times as scripts write them, YYYY-MM-DDTHH:MM:SS, and the device clock's ticks
// (100 ns since 0001-01-01T00:00:00).
#include <cstdint>
#include <optional>
#include <string>

namespace sp {

class ScenarioDate {
 public:
  // The ticks of a written date and time; nothing when the text is not one or names a day or
  // time that does not exist (2026-02-30, 24:00:00).
  static std::optional<std::int64_t> ParseTicks(const std::string& text);
  // Ticks written back as YYYY-MM-DDTHH:MM:SS (fractions of a second dropped).
  static std::string Format(std::int64_t ticks);
};

}  // namespace sp
