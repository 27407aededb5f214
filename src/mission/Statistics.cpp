#include "mission/Statistics.h"

#include <string>

#include "mission/MissionReports.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"
#include "profile/KeyCatalogue.h"

namespace sp {
namespace {

// Writes one number into three texts. A handle that is not set is skipped, so a scene may place
// fewer than three.
void ShowIn(int value, const Handle<Text>& a, const Handle<Text>& b, const Handle<Text>& c) {
  const std::string text = std::to_string(value);
  for (const Handle<Text>* display : {&a, &b, &c})
    if (*display) (*display)->text = text;
}

}  // namespace

void Statistics::Awake() {
  instance = this;
  MissionReports::ProvideTo(GetRuntime());
}

void Statistics::killingEnemies() {
  ++KillEnemyCount;
  CoinScore();
  LevelsScore();
  ShowIn(KillEnemyCount, KilledEnemies, KilledEnemies1, KilledEnemies2);
}

// Reads the balance afresh and never changes it, so the texts show the coins as they stood at this
// call.
void Statistics::CoinScore() {
  myscore = Read(GetRuntime().Store(), keys::score);
  ShowIn(myscore, scores, scores1, scores2);
}

// Adds this kill's random points to the running total and stores the total, not the award. With
// LevelScore at 0, awards of 120 and then 135 store 120 and then 255.
void Statistics::LevelsScore() {
  const int points = GetRuntime().GetRandom().Range(100, 150);
  LevelScore += points;
  Levelcurrentscore = points;
  SettingsStore& store = GetRuntime().Store();
  // This replaces the stored figure with LevelScore; nothing stored earlier is added in.
  Write(store, keys::diamond, LevelScore);
  LevelssScore = Read(store, keys::diamond);
  ShowIn(LevelssScore, LevellScore, LevellScore1, LevellScore2);
  // The award is held in this field only while the method runs, so between kills it reads 0.
  Levelcurrentscore = 0;
}

void Statistics::TotalBullets() {
  ++BulletCount;
  ShowIn(BulletCount, BulletCount1, BulletCount2, BulletCount3);
}

void Statistics::TotalGrenades() {
  ++GrenadeCount;
  ShowIn(GrenadeCount, GrenadeCount1, GrenadeCount2, GrenadeCount3);
}

SP_DESCRIBE(Statistics, c) {
  c.Field("LevelScore", &Statistics::LevelScore);
  c.Field("Levelcurrentscore", &Statistics::Levelcurrentscore);
  c.Field("LevellScore", &Statistics::LevellScore);
  c.Field("LevellScore1", &Statistics::LevellScore1);
  c.Field("LevellScore2", &Statistics::LevellScore2);
  c.Field("LevelssScore", &Statistics::LevelssScore);
  c.Field("myscore", &Statistics::myscore);
  c.Field("scores", &Statistics::scores);
  c.Field("scores1", &Statistics::scores1);
  c.Field("scores2", &Statistics::scores2);
  c.Field("KillEnemyCount", &Statistics::KillEnemyCount);
  c.Field("KilledEnemies", &Statistics::KilledEnemies);
  c.Field("KilledEnemies1", &Statistics::KilledEnemies1);
  c.Field("KilledEnemies2", &Statistics::KilledEnemies2);
  c.Field("BulletCount", &Statistics::BulletCount);
  c.Field("BulletCount1", &Statistics::BulletCount1);
  c.Field("BulletCount2", &Statistics::BulletCount2);
  c.Field("BulletCount3", &Statistics::BulletCount3);
  c.Field("GrenadeCount", &Statistics::GrenadeCount);
  c.Field("GrenadeCount1", &Statistics::GrenadeCount1);
  c.Field("GrenadeCount2", &Statistics::GrenadeCount2);
  c.Field("GrenadeCount3", &Statistics::GrenadeCount3);
  c.Static("instance", &Statistics::instance);
  c.Operation("killingEnemies", &Statistics::killingEnemies);
  c.Operation("CoinScore", &Statistics::CoinScore);
  c.Operation("LevelsScore", &Statistics::LevelsScore);
  c.Operation("TotalBullets", &Statistics::TotalBullets);
  c.Operation("TotalGrenades", &Statistics::TotalGrenades);
}

}  // namespace sp
