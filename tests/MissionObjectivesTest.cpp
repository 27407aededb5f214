// The objective controller and its triggers on small scenes: what the shipped levels cannot set
// up.
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "mission/GameManager.h"
#include "mission/objectives/MissionAI.h"
#include "mission/objectives/ObjectiveTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"

namespace sp {
namespace {

class MissionObjectivesTest : public RuntimeFixture {
 protected:
  // A mission with its flow controller, an objective of the given type and a goal trigger.
  void Mission(Mission type, int soldiers) {
    Scene("Mission", [=, this](Runtime& rt) {
      rt.CreateObject("GameManager").AddComponent<GameManager>();
      for (int i = 0; i < soldiers; ++i) rt.CreateObject("Soldier").SetTag("Soldier");
      objective = &rt.CreateObject("Objective").AddComponent<MissionAI>();
      objective->mission = type;
      SceneObject& goal = rt.CreateObject("Goal");
      goal.SetLocalPosition({10, 0, 0});
      auto& box = goal.AddComponent<BoxCollider>();
      box.size = {2, 2, 2};
      box.isTrigger = true;
      goal.AddComponent<ObjectiveTrigger>().objective = *objective;
      for (const char* name : {"Player", "Stranger"}) {
        SceneObject& body = rt.CreateObject(name);
        body.SetTag(name);
        body.AddComponent<CharacterController>();
        body.AddComponent<SphereCollider>();
        (std::string(name) == "Player" ? player : stranger) = &body;
      }
    });
    Load("Mission");
    RunFrames(2);
  }

  MissionAI* objective = nullptr;
  SceneObject* player = nullptr;
  SceneObject* stranger = nullptr;
};

// A kill mission with nobody to kill completes on its first signal.
TEST_F(MissionObjectivesTest, AKillMissionWithNoSoldiersCompletesOnTheFirstSignal) {
  Mission(Mission::Mission3, 0);
  EXPECT_EQ(objective->enemiesToKill, 0);
  objective->MissionDone();
  EXPECT_TRUE(GameManager::instance->isCompleted);
}

// Only the player sets off an objective's trigger.
TEST_F(MissionObjectivesTest, OnlyThePlayerReachesAnObjective) {
  Mission(Mission::Mission4, 0);
  stranger->SetPosition({10, 0, 0});
  RunFrames(2);
  EXPECT_FALSE(GameManager::instance->isCompleted);
  player->SetPosition({10, 0, 0});
  RunFrames(2);
  EXPECT_TRUE(GameManager::instance->isCompleted);
}

// Without a placing point the bomb cannot go anywhere: the signal is logged and nothing ends.
TEST_F(MissionObjectivesTest, ABombLevelWithoutItsPlacingPointSaysSo) {
  Mission(Mission::Mission5, 0);
  objective->MissionDone();
  RunFrames(1200);
  EXPECT_TRUE(
      Logged("MissionAI: the level has no _bombPlacingPosition; the bomb cannot be placed"));
  EXPECT_FALSE(GameManager::instance->isCompleted);
  EXPECT_FALSE(GameManager::instance->isOver);
}

}  // namespace
}  // namespace sp
