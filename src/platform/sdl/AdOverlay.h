#pragma once
// The full-screen ads of the simulated ad network as the player sees them on the desktop: an
// overlay over the whole game with the ad's kind, a countdown and a close button. A rewarded
// video pays as soon as it has been watched to the end of its countdown and stays until closed;
// closing it before then closes it unpaid. While an ad shows, the pointer belongs to it.
#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/sdl/FullScreenAd.h"

namespace sp {

class AdOverlay : public FullScreenAd {
 public:
  explicit AdOverlay(SimulatedAdNetwork& network) : network_(network) {}

 protected:
  std::optional<Kind> ShowingNow() const override;
  std::string Source() const override { return "Simulated ad network"; }
  void Watched() override { network_.Earn(); }
  void Close(const Kind&, bool) override { network_.Close(); }

 private:
  SimulatedAdNetwork& network_;
};

}  // namespace sp
