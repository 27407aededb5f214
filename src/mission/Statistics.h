#pragma once
// The figures of the mission being played: kills with their level points (kept under
// "diamond"), the coin balance at the latest kill, bullet hits and grenades thrown, each shown in
// three texts placed by the scene.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace sp {

class Statistics : public Component {
  SP_COMPONENT(Statistics)
 public:
  int LevelScore = 0;
  int Levelcurrentscore = 0;
  Handle<Text> LevellScore;
  Handle<Text> LevellScore1;
  Handle<Text> LevellScore2;
  int LevelssScore = 0;
  int myscore = 0;
  Handle<Text> scores;
  Handle<Text> scores1;
  Handle<Text> scores2;
  int KillEnemyCount = 0;
  Handle<Text> KilledEnemies;
  Handle<Text> KilledEnemies1;
  Handle<Text> KilledEnemies2;
  int BulletCount = 0;
  Handle<Text> BulletCount1;
  Handle<Text> BulletCount2;
  Handle<Text> BulletCount3;
  int GrenadeCount = 0;
  Handle<Text> GrenadeCount1;
  Handle<Text> GrenadeCount2;
  Handle<Text> GrenadeCount3;
  static inline Handle<Statistics> instance;

  void Awake() override;

  // An enemy of the NPC kit died: count it, show the balance, award level points.
  void killingEnemies();
  void CoinScore();
  void LevelsScore();
  // A shot of the player's weapon hit something.
  void TotalBullets();
  // The player released a grenade.
  void TotalGrenades();
};

}  // namespace sp
