/*
 * Passes ad requests to the mediation kit and turns a finished rewarded video into payments. What
 * a video pays is not handed over with the request: it is read from pending flags in the settings
 * store when the video ends, so the flags must be set before the video is asked for. The wallet,
 * the menu and the mission are looked up through callbacks at the moment they are needed, and each
 * may be absent.
 */
#include "ads/AdsManagers.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/sdk/AdMediationKit.h"
#include "platform/store/SettingsStore.h"
#include "profile/KeyCatalogue.h"

namespace sp {

SP_DESCRIBE(AdsManagers, c) {
  c.Static("Instance", &AdsManagers::Instance);
  c.Field("missionScene", &AdsManagers::missionScene);
  c.Operation("ShowRewardedVideo", &AdsManagers::ShowRewardedVideo);
  c.Operation("CompleteMethod", &AdsManagers::CompleteMethod);
  c.Operation("ShowBanner", &AdsManagers::ShowBanner);
  c.Operation("HideBanner", &AdsManagers::HideBanner);
  c.Operation("ShowInterstitial", &AdsManagers::ShowInterstitial);
}

void AdsManagers::Awake() {
  if (Instance) {
    GetRuntime().Destroy(Object());
  } else {
    Instance = this;
    GetRuntime().DontDestroyOnLoad(Object());
  }
  // A copy on its way out tells the kit too.
  PassConsent();
  // This comes after PassConsent so that the kit has the player's answer before it starts.
  if (AdMediationKit* kit = Kit(); kit && kit->UserConsentWasSet()) kit->Initialize();
}

void AdsManagers::PassConsent() {
  // Any stored value other than 1 is passed on as a refusal, including when the player has not
  // answered yet.
  if (AdMediationKit* kit = Kit())
    kit->SetUserConsent(Read(GetRuntime().Store(), keys::accept) == 1);
}

void AdsManagers::ShowRewardedVideo() {
  Runtime& runtime = GetRuntime();
  Log& log = runtime.GetLog();
  const bool inMission = runtime.ActiveScene() == missionScene;
  // Offline, a pending reward stays pending: it is paid with the next video watched.
  if (runtime.GetDevice().InternetReachability() == NetworkReachability::NotReachable) {
    if (inMission) {
      log.Write("InternetNotConnected");
    } else {
      log.Write("InternetNotConnected1");
      Notice(&RewardNotices::InternetnotAVAIL);
    }
    return;
  }
  AdMediationKit* kit = Kit();
  if (kit && kit->IsRewardedVideoAvailable()) {
    // The video ends later, when this component may be gone, so the callback holds a handle and
    // tests it instead of capturing this.
    Handle<AdsManagers> self(this);
    kit->ShowRewardedVideo([self](bool completed) {
      if (self) self->CompleteMethod(completed);
    });
    return;
  }
  // Online but without a video, the offer lapses: clearing the flags keeps a later video from
  // paying for it. The offline branch above returns before this and keeps them.
  ClearPendingFlags();
  if (inMission)
    log.Write("AdsNotAvailable");
  else
    Notice(&RewardNotices::adnotavailable);
}

void AdsManagers::CompleteMethod(bool completed) {
  Runtime& runtime = GetRuntime();
  SettingsStore& store = runtime.Store();
  Log& log = runtime.GetLog();
  if (!completed) {
    ClearPendingFlags();
    return;
  }
  log.Write("PlayerRewarded");
  // An empty std::function would throw when called, so an unset callback is treated like one that
  // finds no wallet.
  RewardWallet* pay = wallet ? wallet() : nullptr;
  if (!pay) {
    // Nothing can be paid: every pending reward waits for a later video.
    log.Write("AdsManagers: no wallet to pay through; the rewards stay pending");
    return;
  }
  // The flags are tested independently, so one video pays for all that are set. Each is cleared
  // once paid, so the next completed video does not pay it again.
  if (Read(store, keys::watchaddCoin) == 1) {
    pay->GiveCoin(kVideoCoins);
    Write(store, keys::watchaddCoin, 0);
    Notice(&RewardNotices::Thousndcoin);
  }
  if (Read(store, keys::watchaddHealth) == 1) {
    pay->TransferHealth(1);
    Write(store, keys::watchaddHealth, 0);
    Notice(&RewardNotices::OneHEALTH);
  }
  if (Read(store, keys::watchaddGrenade) == 1) {
    pay->GiveGrenade(1);
    Write(store, keys::watchaddGrenade, 0);
    Notice(&RewardNotices::OneGrenade);
  }
  if (Read(store, keys::skipLevel) == 1) {
    log.Write("SkipLevel");
    // A skip brings a grenade of its own: with the grenade flag set as well, one video gives two.
    pay->GiveGrenade(1);
    Write(store, keys::skipLevel, 0);
    // A skip left pending by an earlier mission and paid elsewhere has no level to complete, and
    // freezing that scene would stop it for good.
    if (LevelCompletion* level = mission ? mission() : nullptr) {
      level->LevelComplete();
      // Time stops only when there was a mission to complete.
      runtime.Time().timeScale = 0;
    } else {
      log.Write("AdsManagers: no mission to complete; the game goes on");
    }
  }
}

void AdsManagers::ShowBanner() {
  if (AdMediationKit* kit = Kit()) kit->ShowBanner(BannerPosition::TOP, BannerType::SmartBanner);
}

void AdsManagers::HideBanner() {
  if (AdMediationKit* kit = Kit()) kit->HideBanner();
}

void AdsManagers::ShowInterstitial() {
  if (AdMediationKit* kit = Kit()) kit->ShowInterstitial();
}

// The kit is looked up on every call, and its absence is logged here, so callers only need to test
// for null.
AdMediationKit* AdsManagers::Kit() {
  AdMediationKit* kit = GetRuntime().Service<AdMediationKit>();
  if (!kit) GetRuntime().GetLog().Write("AdsManagers: no ad mediation kit");
  return kit;
}

void AdsManagers::ClearPendingFlags() {
  SettingsStore& store = GetRuntime().Store();
  for (const IntKey* flag :
       {&keys::watchaddCoin, &keys::watchaddHealth, &keys::watchaddGrenade, &keys::skipLevel})
    Write(store, *flag, 0);
}

// Takes the notice as a member pointer, so the search for the menu and the case without one are
// handled once for all notices.
void AdsManagers::Notice(void (RewardNotices::*notice)()) {
  if (RewardNotices* menu = notices ? notices() : nullptr)
    (menu->*notice)();
  else
    GetRuntime().GetLog().Write("AdsManagers: no main menu to show the notice");
}

}  // namespace sp
