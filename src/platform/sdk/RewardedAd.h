#pragma once
// A rewarded video ad for one ad unit, from the ad network (AdNetwork::CreateRewarded). Like an
// interstitial, and the player earns a reward by watching it: OnUserEarnedReward comes before
// OnClosed, or not at all when the video was closed early. Its events arrive on the game's main
// loop, each with the ad that raised it.
#include <string>

#include "platform/sdk/AdError.h"
#include "platform/sdk/AdEvent.h"
#include "platform/sdk/AdRequest.h"
#include "platform/sdk/AdReward.h"

namespace sp {

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  AdEvent<RewardedAd&> OnLoaded;
  AdEvent<RewardedAd&, const AdError&> OnFailedToLoad;
  AdEvent<RewardedAd&> OnOpening;
  AdEvent<RewardedAd&, const AdError&> OnFailedToShow;
  AdEvent<RewardedAd&, const AdReward&> OnUserEarnedReward;
  AdEvent<RewardedAd&> OnClosed;

  virtual const std::string& AdUnitId() const = 0;
  // Starts a load; the answer comes later as OnLoaded or OnFailedToLoad.
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Shows the loaded ad (OnOpening, or OnFailedToShow); does nothing when none is loaded.
  virtual void Show() = 0;
};

}  // namespace sp
