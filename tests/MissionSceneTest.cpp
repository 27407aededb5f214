// The mission scene "GamePlay" on the real runtime, with the ad service on the simulated network:
// what the scenario scripts cannot reach.
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "ads/GoogleAds.h"
#include "mission/GameManager.h"
#include "mission/LevelCatalogue.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/ui/Canvas.h"

namespace sp {
namespace {

class MissionSceneTest : public RuntimeFixture {
 protected:
  MissionSceneTest() : ads(runtime) {
    ContentErrors errors;
    auto file = ContentFile::Read(LevelCatalogue::kFileName, errors);
    if (!file || !LevelCatalogue::Load(*file, errors)) ADD_FAILURE() << errors.front();
    SceneCatalogue::RegisterAll(runtime);
    SceneObject& service = runtime.CreateObject("GoogleAds");
    service.AddComponent<GoogleAds>();
  }

  // One frame as the game runs it: the ad network answers, then the runtime.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ads.Frame();
      runtime.Frame(kFrame);
    }
  }

  SimulatedAdNetwork ads;
};

TEST_F(MissionSceneTest, TheInterstitialOfAPauseDrawsAboveTheMissionPanels) {
  Load("GamePlay");
  Frames(3);
  ASSERT_TRUE(GoogleAds::instance->interstitial->IsLoaded());
  GameManager::instance->btn_pause();
  Frames(31);
  ASSERT_EQ(ads.Showing(), SimulatedAdNetwork::Format::Interstitial);
  SceneObject* placeholder = runtime.Find(GameManager::kInterstitialPlaceholder);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->GetComponent<Canvas>()->sortingOrder, 2);
}

}  // namespace
}  // namespace sp
