/*
 * Guards an interstitial's calls by its own flags and passes them to the network only while that
 * still exists.
 */
#include "platform/headless/SimulatedInterstitialAd.h"

#include "platform/headless/SimulatedAdNetwork.h"

namespace sp {

SimulatedInterstitialAd::SimulatedInterstitialAd(SimulatedAdNetwork& network, std::string adUnitId)
    : network_(&network), adUnitId_(std::move(adUnitId)) {}

void SimulatedInterstitialAd::LoadAd(const AdRequest&) {
  if (network_ && !destroyed_) network_->QueueLoad(shared_from_this());
}

void SimulatedInterstitialAd::Show() {
  if (network_ && IsLoaded()) network_->Show(*this);
}

void SimulatedInterstitialAd::Destroy() {
  if (destroyed_) return;
  // With this set, a second Destroy returns early and a load already taken from the queue gets no
  // answer.
  destroyed_ = true;
  loaded_ = false;
  OnLoaded.Clear();
  OnFailedToLoad.Clear();
  OnOpening.Clear();
  OnClosed.Clear();
  if (network_) network_->Forget(*this);
}

}  // namespace sp
