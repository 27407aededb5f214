#pragma once
// The simulated ad mediation kit as the player sees it on the desktop: its full-screen ads as an
// overlay over the whole game, like the ad network's (kind, countdown, close button), and its
// banner as a strip along the top or bottom edge of the screen. A mediated video ends when the
// player closes it: watched to the end of its countdown it counts as completed, closed before
// then as not completed. While one of its ads shows, the pointer belongs to it; the banner takes
// no touches.
#include <optional>

#include "platform/headless/SimulatedMediationKit.h"
#include "platform/sdl/FullScreenAd.h"
#include "platform/ui/UiRect.h"

namespace sp {

class MediatedAdOverlay : public FullScreenAd {
 public:
  // The height of the banner strip, in reference pixels.
  static constexpr float kBannerHeight = 60;

  explicit MediatedAdOverlay(SimulatedMediationKit& kit) : kit_(kit) {}

  // Where the banner shown now lies, in reference coordinates, or nothing.
  std::optional<UiRect> Banner() const;

 protected:
  std::optional<Kind> ShowingNow() const override;
  std::string Source() const override { return "Simulated mediation kit"; }
  void Close(const Kind& kind, bool watched) override;

 private:
  SimulatedMediationKit& kit_;
};

}  // namespace sp
