#pragma once
// The game's second route to ads, through the ad mediation kit: two rewarded-video offers whose
// reward is chosen before the video starts by a pending flag in the settings store (the main
// menu's video for 50 coins, the mission's level skip), and a banner and an interstitial for the
// scenes to use. One instance lives from the first scene to the end of the run; a later copy
// repeats the consent and the initialization of the kit and removes itself.
//
// The kit is told the player's answer to the privacy consent ("accept"), never a consent the
// player did not give: at creation, and again at once when the player accepts.
//
// The facade knows nothing of the rooms above it: whoever builds it names the mission's scene and
// tells it how to find the wallet, the main menu and the mission of the moment.
#include <functional>
#include <string>

#include "ads/LevelCompletion.h"
#include "ads/RewardNotices.h"
#include "ads/RewardWallet.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace sp {

class AdMediationKit;

class AdsManagers : public Component {
  SP_COMPONENT(AdsManagers)
 public:
  // The coins a completed coin video pays.
  static constexpr int kVideoCoins = 50;

  static inline Handle<AdsManagers> Instance;

  // Set by whoever builds the facade: the mission's scene, and where the payouts and notices go
  // at the moment they are made (each answers nullptr when there is none).
  std::string missionScene;
  std::function<RewardWallet*()> wallet;
  std::function<RewardNotices*()> notices;
  std::function<LevelCompletion*()> mission;

  // Shows the kit's rewarded video when online and one is available; otherwise tells the player
  // (outside the mission) and, without a video, drops every pending reward.
  void ShowRewardedVideo();
  // The end of the video: pays every pending reward when it was watched to the end, in the order
  // coins, health pack, grenade, level skip; drops them all when it was not.
  void CompleteMethod(bool completed);
  // A banner at the top of the screen, as wide as the screen; and its removal.
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  // Tells the kit the player's answer as stored: consent only after Accept.
  void PassConsent();

  void Awake() override;

 private:
  AdMediationKit* Kit();
  void ClearPendingFlags();
  // Shows one of the main menu's notices, or logs that no menu is there to show it.
  void Notice(void (RewardNotices::*notice)());
};

}  // namespace sp
