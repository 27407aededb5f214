// The HUD's radar on a small scene: where the enemies' dots sit as the player turns, an enemy
// beyond the range on the edge, and a fallen enemy's dot gone.
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "kits/EnemyDamage.h"
#include "kits/SoldierAI.h"
#include "mission/RadarScreen.h"
#include "platform/ui/Image.h"

namespace sp {
namespace {

class RadarScreenTest : public RuntimeFixture {
 protected:
  // A 130 px radar at the screen's corner, 60 m to its edge and 10 px dots: 1 px a metre.
  void SetUp() override {
    Scene("Radar", [this](Runtime& rt) {
      player = &rt.CreateObject("Player");
      SceneObject& soldier = rt.CreateObject("Soldier");
      soldier.SetLocalPosition({0, 0, 30});
      soldierAI = &soldier.AddComponent<SoldierAI>();
      soldierAI->minimapIcon = Icon(rt, soldier, "red");
      SceneObject& guard = rt.CreateObject("Guard");
      guard.SetLocalPosition({100, 0, 0});
      guard.AddComponent<EnemyDamage>().minimapIcon = Icon(rt, guard, "orange");
      SceneObject& map = rt.CreateObject("Minimap");
      map.rect = UiRect{0, 0, 130, 130};
      radar = &map.AddComponent<RadarScreen>();
      radar->player = *player;
    });
    Load("Radar");
    RunFrames(1);
  }

  static SceneObject& Icon(Runtime& rt, SceneObject& enemy, const char* color) {
    SceneObject& icon = rt.CreateObject("MinimapIcon", &enemy);
    icon.AddComponent<Image>().color = color;
    return icon;
  }

  // The middle of the dot for the enemy found n-th.
  std::pair<float, float> Dot(std::size_t n) const {
    const UiRect& rect = *radar->blips.at(n)->rect;
    return {rect.CenterX(), rect.CenterY()};
  }

  SceneObject* player = nullptr;
  SoldierAI* soldierAI = nullptr;
  RadarScreen* radar = nullptr;
};

TEST_F(RadarScreenTest, DotsTurnWithThePlayerAndStayOnTheEdgeBeyondTheRange) {
  ASSERT_EQ(radar->blips.size(), 2u);
  EXPECT_EQ(radar->blips[0]->GetComponent<Image>()->color, "red");
  EXPECT_EQ(radar->blips[1]->GetComponent<Image>()->color, "orange");
  struct Case {
    float heading;
    std::pair<float, float> soldier, guard;
  };
  // Facing +z the soldier 30 m ahead is 30 px above the middle, the guard 100 m to the right on
  // the right edge; facing +x the soldier is on the left and the guard ahead on the top edge.
  for (const Case& c : {Case{0, {65, 35}, {125, 65}}, Case{90, {35, 65}, {65, 5}}}) {
    SCOPED_TRACE(c.heading);
    player->SetLocalEulerAngles({0, c.heading, 0});
    RunFrames(1);
    EXPECT_NEAR(Dot(0).first, c.soldier.first, 0.01f);
    EXPECT_NEAR(Dot(0).second, c.soldier.second, 0.01f);
    EXPECT_NEAR(Dot(1).first, c.guard.first, 0.01f);
    EXPECT_NEAR(Dot(1).second, c.guard.second, 0.01f);
  }
}

TEST_F(RadarScreenTest, AFallenEnemysDotGoes) {
  EXPECT_TRUE(radar->blips[0]->ActiveInHierarchy());
  soldierAI->health = 0;
  RunFrames(2);
  EXPECT_FALSE(radar->blips[0]->ActiveInHierarchy());
  EXPECT_TRUE(radar->blips[1]->ActiveInHierarchy());
}

}  // namespace
}  // namespace sp
