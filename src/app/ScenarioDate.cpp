#include "app/ScenarioDate.h"

#include <cstdio>
#include <regex>

#include "platform/headless/HeadlessDevice.h"

namespace sp {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;

bool IsLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

}  // namespace

std::optional<std::int64_t> ScenarioDate::ParseTicks(const std::string& text) {
  static const std::regex pattern(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2}))");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) return std::nullopt;
  int year = std::stoi(m[1]), month = std::stoi(m[2]), day = std::stoi(m[3]);
  int hour = std::stoi(m[4]), minute = std::stoi(m[5]), second = std::stoi(m[6]);
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month) || hour > 23 ||
      minute > 59 || second > 59)
    return std::nullopt;
  return HeadlessDevice::TicksOf(year, month, day, hour, minute, second);
}

std::string ScenarioDate::Format(std::int64_t ticks) {
  std::int64_t seconds = ticks / kTicksPerSecond;
  std::int64_t days = seconds / 86400;
  int secondOfDay = static_cast<int>(seconds % 86400);
  int year = 1;
  while (days >= (IsLeap(year) ? 366 : 365)) days -= IsLeap(year++) ? 366 : 365;
  int month = 1;
  while (days >= DaysIn(year, month)) days -= DaysIn(year, month++);
  char out[64];
  std::snprintf(out, sizeof out, "%04d-%02d-%02dT%02d:%02d:%02d", year, month,
                static_cast<int>(days) + 1, secondOfDay / 3600, secondOfDay / 60 % 60,
                secondOfDay % 60);
  return out;
}

}  // namespace sp
