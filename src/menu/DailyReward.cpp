/*
 * Times the daily chest against the device clock and pays it out. Start loads the last opening
 * from the settings store and disables the button while the wait runs. Update then works only
 * while the button is disabled, writing the countdown until isChestReady turns true and the button
 * is enabled again. ChestClick stores the new moment and disables the button, which sets Update
 * counting once more. They share lastchestopen, where 0 stands for never opened.
 */
#include "menu/DailyReward.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "frontend/Popup.h"
#include "menu/DeductionMoney.h"
#include "menu/MainMenuUI.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"
#include "profile/KeyCatalogue.h"

namespace sp {
namespace {

constexpr std::uint64_t kTicksPerMillisecond = 10000;

// Truncates toward zero like a cast, but stays defined for any float the countdown can meet.
long long Whole(float value) {
  // NaN is tested first because it fails both range tests and would reach the cast. The bounds lie
  // just inside the long long range, which ends at about 9.22e18.
  if (std::isnan(value)) return 0;
  if (value >= 9.0e18f) return 9'000'000'000'000'000'000LL;
  if (value <= -9.0e18f) return -9'000'000'000'000'000'000LL;
  return static_cast<long long>(value);
}

std::string TwoDigits(long long value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", value);
  return buffer;
}

}  // namespace

SP_DESCRIBE(DailyReward, c) {
  c.Field("MsToWait", &DailyReward::MsToWait);
  c.Field("ChestTimer", &DailyReward::ChestTimer);
  c.Field("ChestButton", &DailyReward::ChestButton);
  c.Operation("ChestClick", &DailyReward::ChestClick);
  c.Operation("isChestReady", &DailyReward::isChestReady);
}

std::uint64_t DailyReward::Now() const {
  return static_cast<std::uint64_t>(GetRuntime().GetDevice().LocalClockTicks());
}

// The difference is unsigned on purpose: a clock set back before the last opening wraps around
// to a huge elapsed time, so the chest is ready at once instead of waiting for the clock.
float DailyReward::RemainingSeconds() const {
  std::uint64_t elapsed = Now() - lastchestopen;
  // Whole milliseconds are taken in integers before the change to float. With MsToWait at 5000 and
  // 20,000,000 ticks gone, 2000 ms have passed and 3 seconds remain.
  float elapsedMs = static_cast<float>(elapsed / kTicksPerMillisecond);
  return (MsToWait - elapsedMs) / 1000.0f;
}

bool DailyReward::isChestReady() {
  // A remainder of exactly 0 still waits.
  if (!(RemainingSeconds() < 0)) return false;
  if (Text* timer = ChestTimer.Get()) timer->text = "Ready!";
  return true;
}

// For 3725 seconds, h is 1 and leaves 125, m is 2, and fmod of 125 by 60 gives 5, so the text is
// "1h 02m 05s". Hours are not padded and can pass 24.
std::string DailyReward::Countdown(float remainingSeconds) {
  float r = remainingSeconds;
  long long h = Whole(r) / 3600;
  std::string text = std::to_string(h) + "h ";
  r -= static_cast<float>(h * 3600);
  long long m = Whole(r) / 60;
  text += TwoDigits(m) + "m ";
  float s = std::fmod(r, 60.0f);
  text += TwoDigits(Whole(std::round(s))) + "s";
  return text;
}

void DailyReward::Start() {
  Log& log = GetRuntime().GetLog();
  if (!ChestTimer) log.Write("DailyReward: ChestTimer is not set in the scene");
  if (!ChestButton) log.Write("DailyReward: ChestButton is not set in the scene");

  const SettingsStore& store = GetRuntime().Store();
  lastchestopen = 0;
  if (store.HasKey(std::string(keys::lastChestOpen.name))) {
    std::string stored = Read(store, keys::lastChestOpen);
    std::uint64_t moment = 0;
    auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), moment);
    // The whole string must be a number that fits 64 bits; trailing characters or an overflow
    // leave the 0 set above in place.
    if (stored.empty() || error != std::errc() || end != stored.data() + stored.size())
      log.Write("DailyReward: LastChestOpen \"" + stored +
                "\" is not a moment in ticks; the chest counts as never opened");
    else
      lastchestopen = moment;
  }
  if (!isChestReady())
    if (Button* button = ChestButton.Get()) button->interactable = false;
}

void DailyReward::Update() {
  Button* button = ChestButton.Get();
  if (!button || button->interactable) return;
  if (isChestReady()) {
    button->interactable = true;
    return;
  }
  if (Text* timer = ChestTimer.Get()) timer->text = Countdown(RemainingSeconds());
}

// Without a wallet nothing can be paid, so the opening is not recorded either: the player keeps
// the bonus for when the scene is whole.
void DailyReward::ChestClick() {
  Log& log = GetRuntime().GetLog();
  DeductionMoney* wallet = DeductionMoney::instance.Get();
  if (!wallet) {
    log.Write("DailyReward: no wallet to pay the daily bonus; the chest stays closed");
    return;
  }
  lastchestopen = Now();
  Write(GetRuntime().Store(), keys::lastChestOpen, std::to_string(lastchestopen));
  if (Button* button = ChestButton.Get()) button->interactable = false;

  // The grenade and health calls each raise a toast of their own; the coins are added silently.
  wallet->GiveCoin(100);
  wallet->GiveGrenade(1);
  wallet->TransferHealth(1);
  // This only starts the menu's two-second wait; the panels change after this method has returned.
  if (MainMenuUI* menu = MainMenuUI::instance.Get())
    menu->BacktoMainMenuPan();
  else
    log.Write("DailyReward: no main menu to return to");
  if (Popup* popup = Popup::instance.Get())
    popup->ShowToastMessage("You Got Your <color=yellow> Daily Bonus </color> .",
                            ToastLength::Long);
  else
    log.Write("DailyReward: no toast to confirm the daily bonus");
}

}  // namespace sp
