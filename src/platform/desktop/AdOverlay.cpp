#include "platform/desktop/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/desktop/Painter.h"
#include "platform/desktop/Viewport.h"
#include "platform/time/GameTime.h"

namespace sp {
namespace {

using Format = SimulatedAdNetwork::Format;

constexpr Rgba kBackdrop{12, 14, 20, 255};
constexpr Rgba kPanel{34, 40, 56, 255};
constexpr Rgba kAccentInterstitial{230, 150, 40, 255};
constexpr Rgba kAccentRewarded{70, 180, 110, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kGrey{150, 150, 150, 255};

}  // namespace

void AdOverlay::Update(double realSeconds) {
  std::optional<Format> now = network_.Showing();
  if (now != showing_) {
    showing_ = now;
    shownSeconds_ = 0;
    paid_ = false;
    pressedClose_ = false;
    return;
  }
  if (!showing_) return;
  shownSeconds_ += realSeconds;
  if (*showing_ == Format::Rewarded && !paid_ && SecondsLeft() <= 0) {
    paid_ = true;
    network_.Earn();
  }
}

double AdOverlay::SecondsLeft() const {
  if (!showing_) return 0;
  double length = *showing_ == Format::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
  // Frame times add up with rounding: 300 frames of 1/60 s are the whole 5 s.
  const double left = length - shownSeconds_;
  return left <= GameTime::kEpsilon ? 0.0 : left;
}

bool AdOverlay::CanClose() const {
  if (!showing_) return false;
  return *showing_ == Format::Rewarded || SecondsLeft() <= 0;
}

void AdOverlay::PointerDown(float x, float y) {
  pressedClose_ = kCloseButton.Contains(x, y);
}

void AdOverlay::PointerUp(float x, float y) {
  bool click = pressedClose_ && kCloseButton.Contains(x, y);
  pressedClose_ = false;
  if (click && CanClose()) {
    network_.Close();
    showing_.reset();
  }
}

void AdOverlay::Draw(Painter& painter, const Viewport& viewport) const {
  if (!showing_) return;
  const bool rewarded = *showing_ == Format::Rewarded;
  const Rgba accent = rewarded ? kAccentRewarded : kAccentInterstitial;
  const float s = viewport.Scale();
  auto px = [s](float reference) { return static_cast<int>(std::lround(reference * s)); };

  painter.FillRect(viewport.ToWindow({0, 0, UiRect::kReferenceWidth, UiRect::kReferenceHeight}),
                   kBackdrop);
  UiRect card = viewport.ToWindow({240, 150, 800, 420});
  painter.FillRect(card, kPanel);
  painter.Outline(card, accent, std::max(1.0f, 4 * s));
  painter.Text(rewarded ? "REWARDED VIDEO" : "INTERSTITIAL AD", accent,
               viewport.ToWindow({240, 190, 800, 70}), px(52));
  painter.Text("Simulated ad network", kGrey, viewport.ToWindow({240, 260, 800, 40}), px(24));

  const double left = SecondsLeft();
  // Whole seconds left, counting 60 frames of 1/60 s as exactly one second.
  const std::string seconds =
      std::to_string(static_cast<int>(std::ceil(left - GameTime::kEpsilon)));
  std::string countdown;
  if (rewarded)
    countdown = left > 0 ? "Reward in " + seconds + " s" : "Reward earned";
  else
    countdown = left > 0 ? "Close in " + seconds + " s" : "You can close the ad";
  painter.Text(countdown, kWhite, viewport.ToWindow({240, 340, 800, 80}), px(44));

  // Progress of the countdown.
  const double length = rewarded ? kRewardedSeconds : kInterstitialSeconds;
  const float done = static_cast<float>(std::clamp(1.0 - left / length, 0.0, 1.0));
  painter.FillRect(viewport.ToWindow({320, 470, 640, 16}), {60, 66, 84, 255});
  painter.FillRect(viewport.ToWindow({320, 470, 640 * done, 16}), accent);

  const bool canClose = CanClose();
  UiRect close = viewport.ToWindow(kCloseButton);
  painter.FillRect(close, canClose ? Rgba{200, 60, 60, 255} : Rgba{80, 80, 80, 255});
  painter.Outline(close, canClose ? kWhite : kGrey, std::max(1.0f, 2 * s));
  std::string label = !canClose ? "Close" : rewarded && left > 0 ? "Close (no reward)" : "Close";
  painter.Text(label, canClose ? kWhite : kGrey, close, px(26));
}

}  // namespace sp
