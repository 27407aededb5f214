#pragma once
// The game's direct ad client. It keeps one interstitial and one rewarded video loaded at all
// times, shows the interstitial when the splash, the mission or a run of main-menu touches asks
// for it, and shows the rewarded video for a coin, health or grenade reward. One instance lives
// from the first scene to the end of the run; later copies remove themselves at creation.
//
// A failed load is retried at once the first time, then after 1 s, 2 s, 4 s ... up to 60 s of
// real time, so a device without fill does not flood the network; a successful load resets it.
//
// The service knows nothing of the rooms above it: whoever builds it names the menu's and the
// mission's scenes and hands it the toast, and a watched video pays through the free-reward
// operations that the menu's controller implements.
#include <cstdint>
#include <memory>
#include <string>

#include "ads/RewardToast.h"
#include "ads/RewardedVideoType.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/sdk/AdError.h"
#include "platform/sdk/AdReward.h"
#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/RewardedAd.h"

namespace sp {

class GoogleAds : public Component {
  SP_COMPONENT(GoogleAds)
 public:
  static constexpr const char* kTestInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* kTestRewardedUnit = "ca-app-pub-3940256099942544/5224354917";
  // The longest pause between two retries of a failed load, in real seconds.
  static constexpr double kMaxRetryDelay = 60;

  static inline Handle<GoogleAds> instance;
  std::string GoogleMobileAdsAppID;
  std::string inter;
  std::string Video;
  bool IsTestAds = false;
  RewardedVideoType RewardedType = RewardedVideoType::RewardedVideoCoin;
  int RewardedVideoPoint = 0;
  bool isRewardedAdsShow = false;
  int touchCount = 0;
  int maximumAdstouchcount = 0;
  std::shared_ptr<InterstitialAd> interstitial;
  std::shared_ptr<RewardedAd> rewardedAd;

  // Set by whoever builds the service: the scene whose touches count towards an interstitial,
  // the scene that an interstitial closing freezes, and the toast that confirms a reward.
  std::string menuScene;
  std::string missionScene;
  Handle<RewardToast> rewardToast;

  // Shows the held interstitial when it is loaded and no shop suppresses it; otherwise nothing.
  void ShowInterstitial();
  // Shows the held rewarded video for `type` when it is loaded; otherwise nothing.
  void ShowRewardedVideo(RewardedVideoType type);
  // Replace the held ad by a fresh one and load it.
  void RequestInterstitial();
  void RequestRewardedVideo();

  void LoadRewardedVideoPoints();
  void SaveRewardedVideoPoints(int rewardedVideoPoints);
  int GetRewardedVideoPoints();
  void SetTimeScaleToZero();

  // Events of the held interstitial.
  void HandleOnAdLoaded(InterstitialAd& sender);
  void HandleOnAdFailedToLoad(InterstitialAd& sender, const AdError& error);
  void HandleOnAdOpening(InterstitialAd& sender);
  void HandleOnAdClosed(InterstitialAd& sender);
  // Events of the held rewarded video.
  void HandleRewardedAdLoaded(RewardedAd& sender);
  void HandleRewardedAdFailedToLoad(RewardedAd& sender, const AdError& error);
  void HandleRewardedAdOpening(RewardedAd& sender);
  void HandleRewardedAdFailedToShow(RewardedAd& sender, const AdError& error);
  void HandleUserEarnedReward(RewardedAd& sender, const AdReward& reward);
  void HandleRewardedAdClosed(RewardedAd& sender);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The pause before the next retry after `failures` failed loads in a row (0 for the first).
  static double RetryDelay(int failures);
  // The back-off of one ad slot: failed loads in a row, and a count of requests so that a
  // retry scheduled earlier does nothing when the slot was requested again meanwhile.
  struct RetryState {
    int failures = 0;
    std::uint64_t requests = 0;
  };
  // Retries a failed load at once or after the back-off pause; `what` names the failure.
  void RetryAfterFailure(RetryState& state, void (GoogleAds::*request)(), const std::string& what);
  Routine RetryLater(double seconds, RetryState& state, std::uint64_t request,
                     void (GoogleAds::*retry)());

  RetryState interstitialRetry_;
  RetryState rewardedRetry_;
};

}  // namespace sp
