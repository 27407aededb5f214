#include "platform/sdl/AdOverlay.h"

namespace sp {

std::optional<FullScreenAd::Kind> AdOverlay::ShowingNow() const {
  std::optional<SimulatedAdNetwork::Format> format = network_.Showing();
  if (!format) return std::nullopt;
  if (*format == SimulatedAdNetwork::Format::Interstitial)
    return Kind{0, false, "INTERSTITIAL AD", {230, 150, 40, 255}};
  return Kind{1, true, "REWARDED VIDEO", {70, 180, 110, 255}};
}

}  // namespace sp
