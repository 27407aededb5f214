/*
 * Boots the game against a simulated ad network and checks the ad service across scene loads,
 * while an ad shows and after a reload. Each test loads a scene and runs two frames before it uses
 * GoogleAds::instance, then compares three views of the same state: the service's own
 * interstitial, the placeholder object in the runtime, and what the network counted or covers.
 */
#include "ads/GoogleAds.h"

#include "BootGame.h"
#include "frontend/Popup.h"
#include "platform/ui/Canvas.h"

namespace sp::boottest {
namespace {

using Format = SimulatedAdNetwork::Format;

class GoogleAdsTest : public BootGame {};

TEST_F(GoogleAdsTest, CopiesInALaterSceneRemoveThemselvesAndTheFirstKeepsItsAds) {
  runtime.RegisterScene("WithOwnServices", [](Runtime& rt) {
    rt.CreateObject("GoogleAds").AddComponent<GoogleAds>();
    rt.CreateObject("Popup").AddComponent<Popup>();
  });
  Load("MainMenu");
  Frames(2);
  GoogleAds* first = GoogleAds::instance.Get();
  Popup* toast = Popup::instance.Get();
  ASSERT_TRUE(first && toast);
  ASSERT_TRUE(first->interstitial && first->interstitial->IsLoaded());

  ASSERT_TRUE(runtime.LoadSceneNow("WithOwnServices"));
  Frames(2);
  EXPECT_EQ(GoogleAds::instance.Get(), first);
  EXPECT_EQ(Popup::instance.Get(), toast);
  int adServices = 0, toasts = 0;
  // Each cast adds 1 for a match and 0 otherwise, so a copy that outlived the two frames would
  // make a count 2.
  for (Component* c : runtime.AllComponents()) {
    adServices += dynamic_cast<GoogleAds*>(c) != nullptr;
    toasts += dynamic_cast<Popup*>(c) != nullptr;
  }
  EXPECT_EQ(adServices, 1);
  EXPECT_EQ(toasts, 1);
  EXPECT_TRUE(first->interstitial->IsLoaded());
  EXPECT_EQ(ads.LoadCount(Format::Interstitial), 1);  // the copies requested nothing
  EXPECT_EQ(ads.LoadCount(Format::Rewarded), 1);
}

TEST_F(GoogleAdsTest, ShownInterstitialHasItsPlaceholderUntilClosedAcrossSceneLoads) {
  Load("SplashHandOver");
  Frames(2);
  EXPECT_EQ(runtime.Find(SimulatedAdNetwork::kPlaceholderName), nullptr);
  GoogleAds::instance->ShowInterstitial();
  SceneObject* placeholder = runtime.Find(SimulatedAdNetwork::kPlaceholderName);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_NE(placeholder->GetComponent<Canvas>(), nullptr);
  EXPECT_TRUE(ads.Covering());

  ASSERT_TRUE(runtime.LoadSceneNow("MainMenu"));
  Frames(1);
  // Comparing the pointer, not just the presence, shows that the scene load kept the same object
  // and did not build a new one.
  EXPECT_EQ(runtime.Find(SimulatedAdNetwork::kPlaceholderName), placeholder);

  EXPECT_TRUE(ads.Close());
  Frames(1);
  EXPECT_EQ(runtime.Find(SimulatedAdNetwork::kPlaceholderName), nullptr);
  EXPECT_FALSE(ads.Covering());
  EXPECT_FALSE(ads.Close());
}

TEST_F(GoogleAdsTest, ReloadKeyDestroysTheShowingInterstitialWithItsPlaceholder) {
  Load("MainMenu");
  Frames(2);
  // Holding this reference keeps the old ad's address in use, so the later comparison with the new
  // interstitial cannot match by reuse of freed memory.
  std::shared_ptr<InterstitialAd> shown = GoogleAds::instance->interstitial;
  GoogleAds::instance->ShowInterstitial();
  ASSERT_TRUE(ads.Covering());
  runtime.GetInput().KeyPress(273);
  Frames(2);
  EXPECT_FALSE(ads.Covering());
  EXPECT_EQ(runtime.Find(SimulatedAdNetwork::kPlaceholderName), nullptr);
  EXPECT_NE(GoogleAds::instance->interstitial, shown);
  EXPECT_TRUE(GoogleAds::instance->interstitial->IsLoaded());
  // A destroyed ad closes without its closed event, so nothing requested a third interstitial.
  EXPECT_EQ(ads.LoadCount(Format::Interstitial), 2);
}

}  // namespace
}  // namespace sp::boottest
