#pragma once
// The ad network as the game sees it: it makes interstitial and rewarded ad objects for ad
// unit IDs. The game reaches it as a runtime service, Runtime::Service<AdNetwork>(); the headless
// backend is SimulatedAdNetwork.
#include <memory>
#include <string>

#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/RewardedAd.h"

namespace sp {

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& adUnitId) = 0;
};

}  // namespace sp
