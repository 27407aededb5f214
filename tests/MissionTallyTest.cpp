// Deaths and the enemy tally on small scenes: what the shipped levels cannot set up.
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "kits/EnemyDamage.h"
#include "kits/SoldierAI.h"
#include "mission/EnemyLeft.h"
#include "mission/GameManager.h"
#include "mission/ScoreScript.h"
#include "mission/Statistics.h"
#include "profile/KeyCatalogue.h"

namespace sp {
namespace {

class MissionTallyTest : public RuntimeFixture {};

// A guard of the player kit and a soldier of the NPC kit fall in the same frame (one grenade),
// the guard first: both awards reach the balance.
TEST_F(MissionTallyTest, TwoAwardsOfOneFrameBothReachTheBalance) {
  EnemyDamage* guard = nullptr;
  SoldierAI* soldier = nullptr;
  Scene("Mission", [&](Runtime& rt) {
    auto& score = rt.CreateObject("ScoreScript").AddComponent<ScoreScript>();
    score.scoreobjects.push_back(rt.CreateObject("Award"));
    rt.CreateObject("Statistics").AddComponent<Statistics>();
    rt.CreateObject("EnemyLeft").AddComponent<EnemyLeft>().enterTotalEnimes = 2;
    guard = &rt.CreateObject("Guard").AddComponent<EnemyDamage>();
    soldier = &rt.CreateObject("Soldier").AddComponent<SoldierAI>();
  });
  Write(store, keys::score, 1000);
  Load("Mission");
  RunFrames(2);
  guard->hitPoints = 0;
  soldier->health = 0;
  RunFrames(1);
  ASSERT_EQ(EnemyLeft::instance->myenemiesleft, 0);
  // Each award is 100 to 199 coins.
  const int balance = Read(store, keys::score);
  EXPECT_GE(balance, 1200);
  EXPECT_LE(balance, 1398);
}

// Hiding the tally while its completion waits stops that wait; shown again with the count still
// at 0, it completes the level 2 s later all the same.
TEST_F(MissionTallyTest, ATallyShownAgainStillCompletesTheLevel) {
  SceneObject* tally = nullptr;
  Scene("Mission", [&](Runtime& rt) {
    rt.CreateObject("GameManager").AddComponent<GameManager>();
    tally = &rt.CreateObject("EnemyTally");
    tally->AddComponent<EnemyLeft>().enterTotalEnimes = 0;
  });
  Load("Mission");
  RunFrames(60);
  tally->SetActive(false);
  RunFrames(1);
  tally->SetActive(true);
  RunFrames(119);
  EXPECT_FALSE(GameManager::instance->isCompleted);
  RunFrames(2);
  EXPECT_TRUE(GameManager::instance->isCompleted);
}

}  // namespace
}  // namespace sp
