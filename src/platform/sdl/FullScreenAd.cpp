#include "platform/sdl/FullScreenAd.h"

#include <algorithm>
#include <cmath>

#include "platform/time/GameTime.h"

namespace sp {

void FullScreenAd::Update(double realSeconds) {
  std::optional<Kind> now = ShowingNow();
  std::optional<int> id = now ? std::optional<int>(now->id) : std::nullopt;
  if (id != showing_) {
    showing_ = id;
    rewarded_ = now && now->rewarded;
    shownSeconds_ = 0;
    watched_ = false;
    pressedClose_ = false;
    return;
  }
  if (!showing_) return;
  shownSeconds_ += realSeconds;
  if (rewarded_ && !watched_ && SecondsLeft() <= 0) {
    watched_ = true;
    Watched();
  }
}

double FullScreenAd::SecondsLeft() const {
  if (!showing_) return 0;
  const double length = rewarded_ ? kRewardedSeconds : kInterstitialSeconds;
  // Frame times add up with rounding: 300 frames of 1/60 s are the whole 5 s.
  const double left = length - shownSeconds_;
  return left <= GameTime::kEpsilon ? 0.0 : left;
}

bool FullScreenAd::CanClose() const {
  if (!showing_) return false;
  return rewarded_ || SecondsLeft() <= 0;
}

void FullScreenAd::PointerDown(float x, float y) {
  pressedClose_ = kCloseButton.Contains(x, y);
}

void FullScreenAd::PointerUp(float x, float y) {
  const bool click = pressedClose_ && kCloseButton.Contains(x, y);
  pressedClose_ = false;
  if (!click || !CanClose()) return;
  std::optional<Kind> now = ShowingNow();
  if (!now) return;
  const bool watched = watched_;
  showing_.reset();
  Close(*now, watched);
}

std::optional<AdScreen> FullScreenAd::Screen() const {
  std::optional<Kind> now = ShowingNow();
  if (!now || now->id != showing_) return std::nullopt;
  AdScreen screen;
  screen.title = now->title;
  screen.source = Source();
  screen.accent = now->accent;
  const double left = SecondsLeft();
  // Whole seconds left, counting 60 frames of 1/60 s as exactly one second.
  const std::string seconds =
      std::to_string(static_cast<int>(std::ceil(left - GameTime::kEpsilon)));
  if (now->rewarded)
    screen.countdown = left > 0 ? "Reward in " + seconds + " s" : "Reward earned";
  else
    screen.countdown = left > 0 ? "Close in " + seconds + " s" : "You can close the ad";
  const double length = now->rewarded ? kRewardedSeconds : kInterstitialSeconds;
  screen.progress = static_cast<float>(std::clamp(1.0 - left / length, 0.0, 1.0));
  screen.canClose = CanClose();
  screen.closeLabel = screen.canClose && now->rewarded && left > 0 ? "Close (no reward)" : "Close";
  return screen;
}

}  // namespace sp
