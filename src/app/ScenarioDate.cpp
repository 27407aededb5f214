/*
 * Converts between written dates and clock ticks. Parsing checks the layout, then the digits, then
 * the ranges, and leaves the arithmetic to HeadlessDevice::TicksOf. Formatting does its own
 * calendar work, taking whole years and then whole months off a count of days since 0001-01-01.
 */
#include "app/ScenarioDate.h"

#include <cstdio>

#include "platform/headless/HeadlessDevice.h"

namespace sp {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;

bool IsLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table directly.
int DaysIn(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// The number that `count` digits from `from` write, or -1 when one of them is not a digit.
int Digits(const std::string& text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<std::int64_t> ScenarioDate::ParseTicks(const std::string& text) {
  // YYYY-MM-DDTHH:MM:SS, with digits exactly where the pattern has them.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  // The month is tested before DaysIn uses it, which keeps the table index in range. A -1 from
  // Digits fails the lower bounds, so no separate test for bad digits is needed.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  return HeadlessDevice::TicksOf(year, month, day, hour, minute, second);
}

std::string ScenarioDate::Format(std::int64_t ticks) {
  std::int64_t seconds = ticks / kTicksPerSecond;
  std::int64_t days = seconds / 86400;
  int secondOfDay = static_cast<int>(seconds % 86400);
  // Day counts start at 0, hence the + 1 when printing. For 59 days, year 1 is not used up,
  // January takes 31 and February 28, which leaves 0 days in month 3: 0001-03-01.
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
