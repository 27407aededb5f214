#pragma once
// The ad mediation kit as the game sees it: one facade over several ad networks, with the
// player's consent, initialization, a banner, an interstitial and a rewarded video that reports
// how it ended. The game reaches the kit's single instance as a runtime service,
// Runtime::Service<AdMediationKit>(); the headless backend is SimulatedMediationKit. The kit
// calls back on the game's main loop.
#include <functional>

#include "platform/sdk/BannerPosition.h"
#include "platform/sdk/BannerType.h"

namespace sp {

class AdMediationKit {
 public:
  // Called once when a rewarded video ends: true when the player watched it to the end and
  // earned the reward, false when it was closed before.
  using VideoEnded = std::function<void(bool completed)>;
  // Called once when an interstitial closes.
  using InterstitialClosed = std::function<void()>;

  virtual ~AdMediationKit() = default;

  // Whether the player agreed to personalised ads; the networks are told at initialization.
  virtual void SetUserConsent(bool consent) = 0;
  // Whether the game has told the kit the player's consent, either way.
  virtual bool UserConsentWasSet() const = 0;
  // Starts the networks; ads are available only after it.
  virtual void Initialize() = 0;

  // Shows a banner along one edge (replacing one already shown), or hides it.
  virtual void ShowBanner(BannerPosition position, BannerType type) = 0;
  virtual void HideBanner() = 0;

  // Shows an interstitial when one is ready; `closed` (may be empty) runs when it closes.
  virtual void ShowInterstitial(InterstitialClosed closed = {}) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  // Shows a rewarded video when one is available; `ended` runs once when it ends. Without a
  // video nothing shows and `ended` never runs.
  virtual void ShowRewardedVideo(VideoEnded ended) = 0;
};

}  // namespace sp
