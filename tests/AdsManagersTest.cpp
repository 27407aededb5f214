// The mediated ads facade: one instance for the run, copies that still tell the kit the consent
// and start it, the banner and interstitial it asks the kit for, and a pending reward that
// outlives the app.
#include "ads/AdsManagers.h"

#include "BootGame.h"
#include "TestStoreBackend.h"
#include "menu/DeductionMoney.h"

namespace sp::boottest {
namespace {

using Showing = SimulatedMediationKit::Showing;

class AdsManagersTest : public BootGame {};

TEST_F(AdsManagersTest, ACopyInALaterSceneTellsTheKitTheConsentAsStoredStartsItAndGoes) {
  runtime.RegisterScene("WithOwnFacade", [](Runtime& rt) {
    rt.CreateObject("AdsManagers").AddComponent<AdsManagers>();
  });
  Load("MainMenu");
  Frames(1);
  AdsManagers* first = AdsManagers::Instance.Get();
  ASSERT_TRUE(first);
  EXPECT_EQ(mediation.Consent(), false);
  EXPECT_EQ(mediation.Initializations(), 1);

  store.SetInt("accept", 1);
  ASSERT_TRUE(runtime.LoadSceneNow("WithOwnFacade"));
  Frames(1);
  EXPECT_EQ(AdsManagers::Instance.Get(), first);
  EXPECT_EQ(mediation.Consent(), true);
  EXPECT_EQ(mediation.Initializations(), 2);
  int facades = 0;
  for (Component* c : runtime.AllComponents()) facades += dynamic_cast<AdsManagers*>(c) != nullptr;
  EXPECT_EQ(facades, 1);
  // The first keeps its wiring: a completed video still pays through the wallet.
  store.SetInt("WatchaddCoin", 1);
  first->ShowRewardedVideo();
  ASSERT_EQ(mediation.ShowingNow(), Showing::RewardedVideo);
  mediation.FinishVideo(true);
  EXPECT_EQ(store.GetInt("score", 0), AdsManagers::kVideoCoins);
}

TEST_F(AdsManagersTest, AsksTheKitForATopScreenWideBannerAndAnInterstitial) {
  Load("MainMenu");
  Frames(1);
  AdsManagers& ads = *AdsManagers::Instance;
  ads.ShowBanner();
  ASSERT_TRUE(mediation.ShownBanner());
  EXPECT_EQ(mediation.ShownBanner()->position, BannerPosition::TOP);
  EXPECT_EQ(mediation.ShownBanner()->type, BannerType::SmartBanner);
  ads.HideBanner();
  EXPECT_FALSE(mediation.ShownBanner());

  ads.ShowInterstitial();
  EXPECT_EQ(mediation.ShowingNow(), Showing::Interstitial);
  EXPECT_TRUE(mediation.CloseInterstitial());
  EXPECT_EQ(mediation.ShowingNow(), Showing::Nothing);
}

// One launch of the app on a disk that outlives it, with its own services and kit.
struct Launch {
  explicit Launch(TestStoreBackend::Disk& disk)
      : store(std::make_unique<TestStoreBackend>(disk), log) {
    ClassTable::ResetStatics();
    SceneCatalogue::RegisterAll(runtime);
    CreateSurvivingServices(runtime);
    EXPECT_TRUE(runtime.LoadSceneNow("MainMenu"));
    runtime.Frame(1.0 / 60);
  }
  Log log;
  HeadlessDevice device;
  SettingsStore store;
  Runtime runtime{store, device, log};
  SimulatedAdNetwork ads{runtime};
  SimulatedMediationKit mediation{runtime};
};

TEST(AdsManagersRestart, CoinsLeftPendingOfflineArePaidWithTheNextVideoOfALaterLaunch) {
  ContentErrors errors;
  ASSERT_TRUE(ContentCatalogue::LoadAll(errors));
  TestStoreBackend::Disk disk;
  {
    Launch first(disk);
    first.device.SetReachability(NetworkReachability::NotReachable);
    DeductionMoney::instance->RewardAd();
    DeductionMoney::instance->IntersertitalAd();
    EXPECT_EQ(first.mediation.ShowingNow(), Showing::Nothing);
    first.runtime.ApplicationQuit();
  }
  Launch second(disk);
  EXPECT_EQ(second.store.GetInt("WatchaddCoin"), 1);
  AdsManagers::Instance->ShowRewardedVideo();
  ASSERT_TRUE(second.mediation.FinishVideo(true));
  EXPECT_EQ(second.store.GetInt("score"), AdsManagers::kVideoCoins);
  EXPECT_EQ(second.store.GetInt("WatchaddCoin"), 0);
}

}  // namespace
}  // namespace sp::boottest
