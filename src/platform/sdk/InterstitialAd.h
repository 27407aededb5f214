#pragma once
// A full-screen ad for one ad unit, from the ad network (AdNetwork::CreateInterstitial). Load it,
// ask whether it is loaded, show it once; a shown ad covers the screen until the player closes
// it. Its events arrive on the game's main loop, each with the ad that raised it.
#include <string>

#include "platform/sdk/AdError.h"
#include "platform/sdk/AdEvent.h"
#include "platform/sdk/AdRequest.h"

namespace sp {

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  AdEvent<InterstitialAd&> OnLoaded;
  AdEvent<InterstitialAd&, const AdError&> OnFailedToLoad;
  AdEvent<InterstitialAd&> OnOpening;
  AdEvent<InterstitialAd&> OnClosed;

  virtual const std::string& AdUnitId() const = 0;
  // Starts a load; the answer comes later as OnLoaded or OnFailedToLoad.
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Shows the loaded ad (OnOpening, later OnClosed); does nothing when none is loaded.
  virtual void Show() = 0;
  // Frees the ad: it raises no more events, a pending load is dropped, a showing ad disappears.
  virtual void Destroy() = 0;
};

}  // namespace sp
