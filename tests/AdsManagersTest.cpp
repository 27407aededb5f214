// The mediated ads facade: one instance for the run, copies that still tell the kit the consent
// and start it, and the banner and interstitial it asks the kit for.
#include "ads/AdsManagers.h"

#include "BootGame.h"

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

}  // namespace
}  // namespace sp::boottest
