#include "ads/GoogleAds.h"

#include <algorithm>
#include <cmath>

#include "ads/FreeRewards.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/Input.h"
#include "platform/device/KeyCode.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/AdRequest.h"
#include "platform/store/SettingsStore.h"
#include "profile/KeyCatalogue.h"

namespace sp {
namespace {

// "4 s", "0.5 s": a delay as the log shows it.
std::string SecondsText(double seconds) {
  // std::to_string gives six decimals: 0.5 becomes "0.500000" and is cut to "0.5", while 4 becomes
  // "4.000000", is cut to "4." and then loses its point as well.
  std::string text = std::to_string(seconds);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text + " s";
}

}  // namespace

// AddressResolver finds a field by the string given here, so a scenario that names touchCount
// stops resolving if that string changes.
SP_DESCRIBE(GoogleAds, c) {
  c.Static("instance", &GoogleAds::instance);
  c.Field("GoogleMobileAdsAppID", &GoogleAds::GoogleMobileAdsAppID);
  c.Field("inter", &GoogleAds::inter);
  c.Field("Video", &GoogleAds::Video);
  c.Field("IsTestAds", &GoogleAds::IsTestAds);
  c.Field("RewardedType", &GoogleAds::RewardedType);
  c.Field("RewardedVideoPoint", &GoogleAds::RewardedVideoPoint);
  c.Field("isRewardedAdsShow", &GoogleAds::isRewardedAdsShow);
  c.Field("touchCount", &GoogleAds::touchCount);
  c.Field("maximumAdstouchcount", &GoogleAds::maximumAdstouchcount);
  c.Operation("ShowInterstitial", &GoogleAds::ShowInterstitial);
  c.Operation("ShowRewardedVideo", &GoogleAds::ShowRewardedVideo);
  c.Operation("RequestInterstitial", &GoogleAds::RequestInterstitial);
  c.Operation("RequestRewardedVideo", &GoogleAds::RequestRewardedVideo);
  c.Operation("LoadRewardedVideoPoints", &GoogleAds::LoadRewardedVideoPoints);
  c.Operation("SaveRewardedVideoPoints", &GoogleAds::SaveRewardedVideoPoints);
  c.Operation("GetRewardedVideoPoints", &GoogleAds::GetRewardedVideoPoints);
  c.Operation("SetTimeScaleToZero", &GoogleAds::SetTimeScaleToZero);
}

void GoogleAds::Awake() {
  // The test units replace the configured ones here because Start passes inter and Video on to the
  // network.
  if (IsTestAds) {
    inter = kTestInterstitialUnit;
    Video = kTestRewardedUnit;
  }
  if (GetRuntime().Store().HasKey(std::string(keys::rewardedVideoPoints.name)))
    LoadRewardedVideoPoints();
  else
    RewardedVideoPoint = 0;
  // The first instance stays and survives scene loads. A copy in a scene loaded later finds the
  // handle set and removes its whole object, leaving the first one's ads and counters alone.
  if (instance) {
    GetRuntime().Destroy(Object());
    return;
  }
  instance = this;
  GetRuntime().DontDestroyOnLoad(Object());
}

void GoogleAds::Start() {
  isRewardedAdsShow = false;
  RequestInterstitial();
  RequestRewardedVideo();
}

void GoogleAds::Update() {
  Runtime& runtime = GetRuntime();
  const Input& input = runtime.GetInput();
  // Main-menu touches: only the first touch of the frame, only in the frame it began.
  if (runtime.ActiveScene() == menuScene && !isRewardedAdsShow && input.TouchCount() > 0 &&
      input.Touches().front().phase == TouchPhase::Began) {
    ++touchCount;
    if (touchCount == maximumAdstouchcount) {
      touchCount = 0;
      ShowInterstitial();
    }
  }
  // The keyboard reload, a developer key: fresh ads and normal speed.
  if (input.DeveloperKeys() && input.GetKeyDown(KeyCode::UpArrow)) {
    if (interstitial) interstitial->Destroy();
    runtime.Time().timeScale = 1;
    RequestInterstitial();
    RequestRewardedVideo();
  }
}

void GoogleAds::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded() && !isRewardedAdsShow) interstitial->Show();
}

void GoogleAds::ShowRewardedVideo(RewardedVideoType type) {
  if (!rewardedAd || !rewardedAd->IsLoaded()) return;
  // The type is stored only once the ad is known to be loaded, so a refused call leaves the
  // earlier choice alone. HandleUserEarnedReward reads it later, when the network reports the
  // reward.
  RewardedType = type;
  rewardedAd->Show();
}

void GoogleAds::RequestInterstitial() {
  AdNetwork* network = GetRuntime().Service<AdNetwork>();
  if (!network) {
    GetRuntime().GetLog().Write("GoogleAds: no ad network, interstitial not requested");
    return;
  }
  // Raising the count cancels a retry that is still waiting for this slot, because RetryLater
  // compares it with the number it was given.
  ++interstitialRetry_.requests;
  interstitial = network->CreateInterstitial(inter);
  // The callbacks hold a handle instead of a bare pointer and test it first, so an event that
  // arrives after this component is gone calls nothing.
  Handle<GoogleAds> self(this);
  interstitial->OnLoaded.Subscribe([self](InterstitialAd& ad) {
    if (self) self->HandleOnAdLoaded(ad);
  });
  interstitial->OnFailedToLoad.Subscribe([self](InterstitialAd& ad, const AdError& error) {
    if (self) self->HandleOnAdFailedToLoad(ad, error);
  });
  interstitial->OnOpening.Subscribe([self](InterstitialAd& ad) {
    if (self) self->HandleOnAdOpening(ad);
  });
  interstitial->OnClosed.Subscribe([self](InterstitialAd& ad) {
    if (self) self->HandleOnAdClosed(ad);
  });
  // Loading starts after the last subscription, so that no event of this load can come before its
  // handler is in place.
  interstitial->LoadAd(AdRequest{});
}

void GoogleAds::RequestRewardedVideo() {
  AdNetwork* network = GetRuntime().Service<AdNetwork>();
  if (!network) {
    GetRuntime().GetLog().Write("GoogleAds: no ad network, rewarded video not requested");
    return;
  }
  // The rewarded slot counts for itself, so a new interstitial does not cancel a waiting rewarded
  // retry.
  ++rewardedRetry_.requests;
  rewardedAd = network->CreateRewarded(Video);
  Handle<GoogleAds> self(this);
  rewardedAd->OnLoaded.Subscribe([self](RewardedAd& ad) {
    if (self) self->HandleRewardedAdLoaded(ad);
  });
  rewardedAd->OnFailedToLoad.Subscribe([self](RewardedAd& ad, const AdError& error) {
    if (self) self->HandleRewardedAdFailedToLoad(ad, error);
  });
  rewardedAd->OnOpening.Subscribe([self](RewardedAd& ad) {
    if (self) self->HandleRewardedAdOpening(ad);
  });
  rewardedAd->OnFailedToShow.Subscribe([self](RewardedAd& ad, const AdError& error) {
    if (self) self->HandleRewardedAdFailedToShow(ad, error);
  });
  rewardedAd->OnUserEarnedReward.Subscribe([self](RewardedAd& ad, const AdReward& reward) {
    if (self) self->HandleUserEarnedReward(ad, reward);
  });
  rewardedAd->OnClosed.Subscribe([self](RewardedAd& ad) {
    if (self) self->HandleRewardedAdClosed(ad);
  });
  rewardedAd->LoadAd(AdRequest{});
}

void GoogleAds::LoadRewardedVideoPoints() {
  RewardedVideoPoint = Read(GetRuntime().Store(), keys::rewardedVideoPoints);
}

void GoogleAds::SaveRewardedVideoPoints(int rewardedVideoPoints) {
  // The argument replaces the stored total and is not added to it. Reading it back keeps
  // RewardedVideoPoint in step with the store.
  Write(GetRuntime().Store(), keys::rewardedVideoPoints, rewardedVideoPoints);
  LoadRewardedVideoPoints();
}

// Reads the store directly and leaves RewardedVideoPoint as it was.
int GoogleAds::GetRewardedVideoPoints() {
  return Read(GetRuntime().Store(), keys::rewardedVideoPoints);
}

void GoogleAds::SetTimeScaleToZero() {
  GetRuntime().Time().timeScale = 0;
}

void GoogleAds::HandleOnAdLoaded(InterstitialAd& sender) {
  // Only the ad now in the slot may clear the failures; a late event from a replaced ad says
  // nothing about the current load.
  if (&sender == interstitial.get()) interstitialRetry_.failures = 0;
  GetRuntime().GetLog().Write("HandleAdLoaded event received");
}

void GoogleAds::HandleOnAdFailedToLoad(InterstitialAd& sender, const AdError& error) {
  // An ad already replaced by a newer request starts no retry: the newer load is under way.
  if (&sender != interstitial.get()) return;
  RetryAfterFailure(interstitialRetry_, &GoogleAds::RequestInterstitial,
                    "Interstitial failed to load (" + error.message + ")");
}

void GoogleAds::HandleOnAdOpening(InterstitialAd&) {
  GetRuntime().GetLog().Write("HandleAdOpening event received");
}

void GoogleAds::HandleOnAdClosed(InterstitialAd&) {
  // A mission behind its pause, game-over or level-complete panel stays frozen once the ad is
  // gone; the main menu and the other scenes go on. The freeze is for the mission the ad closed
  // in: left before it comes (Next, a replay), a newer scene runs and is not frozen.
  Runtime& runtime = GetRuntime();
  if (runtime.ActiveScene() == missionScene) {
    // A replay loads a scene of the same name, so the name cannot tell two missions apart; the
    // count of scene loads can.
    const std::uint64_t mission = runtime.SceneLoads();
    Invoke(
        [this, mission] {
          if (GetRuntime().SceneLoads() == mission) SetTimeScaleToZero();
        },
        0.05);
  }
  RequestInterstitial();
}

void GoogleAds::HandleRewardedAdLoaded(RewardedAd& sender) {
  if (&sender == rewardedAd.get()) rewardedRetry_.failures = 0;
}

void GoogleAds::HandleRewardedAdFailedToLoad(RewardedAd& sender, const AdError& error) {
  // As with the interstitial, only the current ad may start a retry. Otherwise a late failure
  // would replace a load already under way.
  if (&sender != rewardedAd.get()) return;
  RetryAfterFailure(rewardedRetry_, &GoogleAds::RequestRewardedVideo,
                    "Rewarded video failed to load (" + error.message + ")");
}

void GoogleAds::HandleRewardedAdOpening(RewardedAd&) {}

// A failure to show is not a failed load, so the new request goes out at once and the back-off
// count stays unchanged.
void GoogleAds::HandleRewardedAdFailedToShow(RewardedAd&, const AdError&) {
  RequestRewardedVideo();
}

// The reward item's type and amount are not used: the payout follows RewardedType alone. It is
// paid through the main menu's controller on "Canvas" and confirmed by a long toast; a video
// finished where no such controller is (outside the main menu) pays nothing and shows nothing.
void GoogleAds::HandleUserEarnedReward(RewardedAd&, const AdReward&) {
  SceneObject* canvas = GetRuntime().Find("Canvas");
  // The lookup asks for the FreeRewards interface, so this code needs no knowledge of the menu's
  // own class.
  FreeRewards* menu = canvas ? canvas->GetComponent<FreeRewards>() : nullptr;
  if (!menu) return;
  std::string message;
  switch (RewardedType) {
    case RewardedVideoType::RewardedVideoCoin:
      menu->GiveFreeCoin();
      message = "You Got <color=yellow>" + std::to_string(menu->FreeCoinAmount()) +
                "</color> Rewarded Coin .";
      break;
    case RewardedVideoType::RewardedVideoHealth:
      menu->GiveFreeHealth();
      message = "You Got <color=yellow> 1 </color> Rewarded Health .";
      break;
    case RewardedVideoType::RewardedVideoGrenade:
      menu->GiveFreeGrenade();
      message = "You Got <color=yellow> 1 </color> Rewarded Grenade .";
      break;
    // An unknown type pays nothing and leaves before the toast, so no empty message is shown.
    default:
      return;
  }
  // The reward is already paid here, so a missing toast costs only the confirmation.
  if (RewardToast* toast = rewardToast.Get()) toast->ShowRewardToast(message);
}

void GoogleAds::HandleRewardedAdClosed(RewardedAd&) {
  RequestRewardedVideo();
}

// Failures 1, 2 and 3 give 1, 2 and 4 s, and 6 gives 32 s. For 7 the power is 64, which the
// minimum lowers to 60. The early return above that keeps the exponent small however long the
// failures go on.
double GoogleAds::RetryDelay(int failures) {
  if (failures <= 0) return 0;
  if (failures > 7) return kMaxRetryDelay;  // 2^6 = 64 already passes the cap
  return std::min(std::ldexp(1.0, failures - 1), kMaxRetryDelay);
}

void GoogleAds::RetryAfterFailure(RetryState& state, void (GoogleAds::*request)(),
                                  const std::string& what) {
  // The pause comes from the count before this failure: the first one sees 0 and requests at once,
  // the second sees 1 and waits 1 s. The count is raised before the request, so a failure reported
  // during that call would already see the new value.
  double delay = RetryDelay(state.failures);
  ++state.failures;
  if (delay <= 0) {
    (this->*request)();
    return;
  }
  GetRuntime().GetLog().Write(what + "; next try in " + SecondsText(delay));
  // The current request count goes along as the ticket that RetryLater checks after its pause.
  StartRoutine(RetryLater(delay, state, state.requests, request));
}

Routine GoogleAds::RetryLater(double seconds, RetryState& state, std::uint64_t request,
                              void (GoogleAds::*retry)()) {
  co_await RealSeconds(seconds);
  // Suppose the ticket is 4 and a keyboard reload has raised the count to 5 during the pause: the
  // numbers differ and this retry ends without replacing the newer ad.
  if (state.requests == request) (this->*retry)();
}

}  // namespace sp
