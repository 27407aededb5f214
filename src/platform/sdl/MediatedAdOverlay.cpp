#include "platform/sdl/MediatedAdOverlay.h"

namespace sp {

using Showing = SimulatedMediationKit::Showing;

std::optional<UiRect> MediatedAdOverlay::Banner() const {
  const auto& banner = kit_.ShownBanner();
  if (!banner) return std::nullopt;
  // Every type spans the width of the landscape screen.
  const float top =
      banner->position == BannerPosition::TOP ? 0 : UiRect::kReferenceHeight - kBannerHeight;
  return UiRect{0, top, UiRect::kReferenceWidth, kBannerHeight};
}

std::optional<FullScreenAd::Kind> MediatedAdOverlay::ShowingNow() const {
  switch (kit_.ShowingNow()) {
    case Showing::Interstitial:
      return Kind{0, false, "MEDIATED INTERSTITIAL", {90, 150, 230, 255}};
    case Showing::RewardedVideo:
      return Kind{1, true, "MEDIATED VIDEO", {170, 110, 220, 255}};
    case Showing::Nothing:
      break;
  }
  return std::nullopt;
}

void MediatedAdOverlay::Close(const Kind& kind, bool watched) {
  if (kind.rewarded)
    kit_.FinishVideo(watched);
  else
    kit_.CloseInterstitial();
}

}  // namespace sp
