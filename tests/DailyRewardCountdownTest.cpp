// The daily chest's countdown text: whole hours without padding, minutes and seconds with two
// digits, the seconds rounded to the nearest whole number (so 59.6 left in a minute reads 60).
#include <gtest/gtest.h>

#include "menu/DailyReward.h"

namespace sp {

TEST(DailyRewardCountdown, FormatsRemainingSeconds) {
  struct Case {
    float remaining;
    const char* text;
  };
  const Case cases[] = {
      {2.4f, "0h 00m 02s"},        {3725.2f, "1h 02m 05s"},
      {59.6f, "0h 00m 60s"},       {0.5f, "0h 00m 01s"},  // halves go up
      {0.49f, "0h 00m 00s"},       {3599.6f, "0h 59m 60s"},
      {86399.984f, "23h 59m 60s"},  // one frame after opening a 24-hour chest
      {86400.0f, "24h 00m 00s"},   {360000.0f, "100h 00m 00s"},
  };
  for (const Case& c : cases) EXPECT_EQ(DailyReward::Countdown(c.remaining), c.text) << c.remaining;
}

}  // namespace sp
