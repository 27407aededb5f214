#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sp {

// The daily bonus chest: opens once per waiting period, measured in milliseconds from the last
// opening against the device's local clock, pays 100 coins, a grenade and a health pack, and
// counts down to the next opening.
class DailyReward : public Component {
  SP_COMPONENT(DailyReward)
 public:
  float MsToWait = 5000;
  Handle<Text> ChestTimer;
  Handle<Button> ChestButton;
  // The moment of the last opening, in local-clock ticks (100 ns since 0001-01-01).
  std::uint64_t lastchestopen = 0;

  void Start() override;
  void Update() override;

  void ChestClick();
  // True once the waiting period has run out; then the timer reads "Ready!".
  bool isChestReady();

  // The countdown text for `remainingSeconds` left, such as "1h 02m 05s".
  static std::string Countdown(float remainingSeconds);

 private:
  float RemainingSeconds() const;
  std::uint64_t Now() const;
};

}  // namespace sp
