#pragma once
// The full-screen ads of the simulated ad network as the player sees them on the desktop: an
// overlay over the whole game with the ad's kind, a countdown and a close button. An
// interstitial can be closed once its countdown has run out. A rewarded video pays when it has
// been watched to the end of its countdown; its close button works all along, and closing it
// before the end closes it unpaid. While an ad shows, the pointer belongs to it.
#include <optional>

#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/ui/UiRect.h"

namespace sp {

class Painter;
class Viewport;

class AdOverlay {
 public:
  // Seconds an interstitial shows before it can be closed, and the length of a rewarded video.
  static constexpr double kInterstitialSeconds = 3;
  static constexpr double kRewardedSeconds = 5;
  // The close button, in reference coordinates.
  static constexpr UiRect kCloseButton{1280 - 24 - 300, 24, 300, 64};

  explicit AdOverlay(SimulatedAdNetwork& network) : network_(network) {}

  // Follows the ad showing now; pays a rewarded video whose countdown has run out. Call once per
  // frame with the real time of the frame (ads are not slowed by the game's time scale).
  void Update(double realSeconds);
  bool Covering() const { return network_.Covering(); }
  // Seconds left on the countdown of the ad showing now (0 when it has run out).
  double SecondsLeft() const;
  // Whether the close button takes a click now.
  bool CanClose() const;

  // A press and release of the pointer, in reference coordinates: a release on the close button
  // after a press on it closes the ad.
  void PointerDown(float x, float y);
  void PointerUp(float x, float y);

  void Draw(Painter& painter, const Viewport& viewport) const;

 private:
  SimulatedAdNetwork& network_;
  std::optional<SimulatedAdNetwork::Format> showing_;
  double shownSeconds_ = 0;
  bool paid_ = false;
  bool pressedClose_ = false;
};

}  // namespace sp
