#include "platform/headless/HeadlessDevice.h"

#include <cmath>

#include "platform/device/WebAddress.h"

namespace sp {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

HeadlessDevice::HeadlessDevice() : ticks_(TicksOf(2026, 1, 1, 12, 0, 0)) {}

UrlOpening HeadlessDevice::OpenURL(const std::string& url) {
  if (!WebAddress::IsOpenable(url)) return UrlOpening::Refused;
  if (!hasBrowser_) return UrlOpening::NoBrowser;
  urls_.push_back(url);
  return UrlOpening::Opened;
}

void HeadlessDevice::Tick(double realSeconds) {
  if (realSeconds <= 0) return;
  // Fractions of a tick carry over; a hair's tolerance keeps 60 frames of 1/60 s at exactly
  // one second despite the rounding of 1/60.
  tickRemainder_ += realSeconds * kTicksPerSecond;
  const double whole = std::floor(tickRemainder_ + 1e-3);
  ticks_ += static_cast<std::int64_t>(whole);
  tickRemainder_ -= whole;
}

void HeadlessDevice::MoveClock(double seconds) {
  ticks_ += std::llround(seconds * kTicksPerSecond);
}

std::int64_t HeadlessDevice::TicksOf(int year, int month, int day, int hour, int minute,
                                     int second) {
  const std::int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
      DaysFromCivil(1, 1, 1);
  const std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
  return seconds * kTicksPerSecond;
}

}  // namespace sp
