/*
 * Hands loads and shows on to the network; without one, or for a show before the ad is loaded,
 * nothing happens.
 */
#include "platform/headless/SimulatedRewardedAd.h"

#include "platform/headless/SimulatedAdNetwork.h"

namespace sp {

SimulatedRewardedAd::SimulatedRewardedAd(SimulatedAdNetwork& network, std::string adUnitId)
    : network_(&network), adUnitId_(std::move(adUnitId)) {}

void SimulatedRewardedAd::LoadAd(const AdRequest&) {
  // The ad must already be owned by a shared_ptr, or shared_from_this throws.
  if (network_) network_->QueueLoad(shared_from_this());
}

void SimulatedRewardedAd::Show() {
  if (network_ && IsLoaded()) network_->Show(*this);
}

}  // namespace sp
