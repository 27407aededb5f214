#include "mission/MissionReports.h"

#include "mission/EnemyLeft.h"
#include "mission/GameManager.h"
#include "mission/ScoreScript.h"
#include "mission/Statistics.h"

namespace sp {

void MissionReports::ProvideTo(Runtime& runtime) {
  static MissionReports reports;
  runtime.Provide<KitReports>(&reports);
}

void MissionReports::ShotHit() {
  if (Statistics::instance) Statistics::instance->TotalBullets();
}

void MissionReports::GrenadeThrown() {
  if (Statistics::instance) Statistics::instance->TotalGrenades();
}

void MissionReports::EnemyDown(bool counts) {
  if (counts) {
    if (Statistics::instance) Statistics::instance->killingEnemies();
    if (ScoreScript::instance) ScoreScript::instance->NewRandomObject();
  }
  if (EnemyLeft::instance) EnemyLeft::instance->myenemiesleft -= 1;
}

void MissionReports::PlayerDown() {
  if (GameManager::instance) GameManager::instance->GameOver();
}

}  // namespace sp
