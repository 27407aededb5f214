// The mission scene "GamePlay" on the real runtime, with the ad service on the simulated network:
// what the scenario scripts cannot reach.
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "ads/GoogleAds.h"
#include "kits/PlayerHealth.h"
#include "kits/SoldierAI.h"
#include "mission/EnemyKind.h"
#include "mission/EnemyLeft.h"
#include "mission/GameManager.h"
#include "mission/LevelCatalogue.h"
#include "mission/LevelGroup.h"
#include "mission/LevelManager.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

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

// Only the group of the level played is built; another one is built the first time it is shown,
// and only then.
TEST_F(MissionSceneTest, ALevelGroupIsBuiltWhenItIsFirstShown) {
  runtime.Store().SetInt("level", 7);
  Load("GamePlay");
  Frames(2);
  auto* manager = runtime.FindObjectOfType<LevelManager>();
  ASSERT_NE(manager, nullptr);
  const std::vector<LevelData>& levels = LevelCatalogue::Levels();
  ASSERT_EQ(manager->Levels.size(), levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    SceneObject& group = *manager->Levels[i];
    const bool played = i == 6;
    EXPECT_EQ(group.GetComponent<LevelGroup>()->filled, played) << group.Name();
    EXPECT_EQ(group.Children().empty(), !played) << group.Name();
  }
  auto soldiers = [&] {
    int n = 0;
    for (Component* c : runtime.AllComponents()) n += dynamic_cast<SoldierAI*>(c) != nullptr;
    return n;
  };
  EXPECT_EQ(soldiers(), levels[6].CountOf(EnemyKind::Soldier));

  SceneObject& third = *manager->Levels[2];
  third.SetActive(true);
  const std::size_t built = third.Children().size();
  EXPECT_GT(built, 0u);
  EXPECT_EQ(soldiers(),
            levels[6].CountOf(EnemyKind::Soldier) + levels[2].CountOf(EnemyKind::Soldier));
  Frames(1);
  // Its tally was set up by the builder before its Awake and Start.
  auto* tally = third.GetComponentInChildren<EnemyLeft>();
  ASSERT_NE(tally, nullptr);
  EXPECT_EQ(tally->myenemiesleft, levels[2].EnemyTotal());
  third.SetActive(false);
  third.SetActive(true);
  EXPECT_EQ(third.Children().size(), built);
}

// The grenade count is drawn on the GRENADE control, also where the player has moved it.
TEST_F(MissionSceneTest, TheGrenadeCountStaysOnTheGrenadeControlWhereverItIsMoved) {
  struct Offset {
    float x, y;
  };
  auto countOnControl = [this](bool moved) {
    if (moved) {
      runtime.Store().SetString("Customized11", "true");
      runtime.Store().SetFloat("GernadeX", 300);
      runtime.Store().SetFloat("GernadeY", 500);
    }
    runtime.Store().SetInt("grenade", 3);
    Load("GamePlay");
    Frames(2);
    SceneObject* control = runtime.Find("Canvas/GamePlayPanel/Gernade");
    SceneObject* count = runtime.Find("Canvas/GamePlayPanel/Gernade/GrenadeCount");
    EXPECT_TRUE(control && count && control->rect && count->rect);
    if (!count || !count->rect || !control || !control->rect) return Offset{0, 0};
    EXPECT_EQ(count->GetComponent<Text>()->text, "3");
    if (moved) {
      EXPECT_NEAR(control->rect->CenterX(), 300, 0.5);
    }
    return Offset{count->rect->CenterX() - control->rect->CenterX(),
                  count->rect->CenterY() - control->rect->CenterY()};
  };
  const Offset fresh = countOnControl(false);
  const Offset moved = countOnControl(true);
  EXPECT_GT(fresh.x, 0);  // on the right of the control's middle, never out to its left
  EXPECT_NEAR(moved.x, fresh.x, 0.5);
  EXPECT_NEAR(moved.y, fresh.y, 0.5);
}

// A car stops what meets its body or its cabin and lets pass what goes over its bonnet: level 8's
// car at 2 0 -30 (heading 0, 4.2 m long, the cabin from 1.3 m behind its middle to 0.8 m ahead).
TEST_F(MissionSceneTest, ACarStopsShotsWhereItsModelStands) {
  runtime.Store().SetInt("level", 8);
  Load("GamePlay");
  Frames(2);
  struct Line {
    float height, z;
    bool stopped;
  };
  const Line lines[] = {
      {1.2f, -30.3f, true},   // through the cabin
      {0.6f, -28.4f, true},   // through the body under the bonnet
      {1.2f, -28.4f, false},  // over the bonnet
      {1.2f, -31.8f, false},  // over the boot
  };
  for (const Line& line : lines) {
    const auto hit = runtime.GetPhysics().Raycast({-1, line.height, line.z}, {1, 0, 0}, 6);
    EXPECT_EQ(hit.has_value(), line.stopped) << "at height " << line.height << ", z " << line.z;
    if (hit && line.stopped) {
      EXPECT_NEAR(hit->point.x, line.height > 1 ? 1.2f : 1.1f, 0.05f);
    }
  }
}

// A player who has just started a level, and reads its briefing before he moves, is not yet seen:
// on every level the soldiers stand, walk their rounds and leave him alone for the first 10 s.
TEST_F(MissionSceneTest, NoSoldierSeesThePlayerWhileHeStandsAtTheStart) {
  const int levels = static_cast<int>(LevelCatalogue::Levels().size());
  for (int level = 1; level <= levels; ++level) {
    runtime.Store().SetInt("level", level);
    Load("GamePlay");
    Frames(2);
    Frames(600);
    const auto* health = runtime.FindObjectOfType<PlayerHealth>();
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->hitPoints, health->maxHitPoints) << "level " << level;
    for (Component* component : runtime.AllComponents()) {
      auto* soldier = dynamic_cast<SoldierAI*>(component);
      if (!soldier || !soldier->Object().ActiveInHierarchy()) continue;
      EXPECT_EQ(soldier->state, SoldierState::Idle)
          << "level " << level << ", " << soldier->Object().Name() << " at "
          << soldier->Object().Position().x << " " << soldier->Object().Position().z;
    }
  }
}

}  // namespace
}  // namespace sp
