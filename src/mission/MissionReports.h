#pragma once
// How the mission hears of the fight: the kits' reports go to the mission's parts of the moment,
// each through its instance, in the order the mission relies on (a soldier's death: kill
// statistics, coin award, then the tally). It keeps nothing itself, so one of it serves every
// run; each of those parts provides it to its runtime when it comes up.
#include "kits/KitReports.h"
#include "platform/core/Runtime.h"

namespace sp {

class MissionReports final : public KitReports {
 public:
  // Makes the mission's reports the runtime's KitReports service.
  static void ProvideTo(Runtime& runtime);

  void ShotHit() override;
  void GrenadeThrown() override;
  void EnemyDown(bool counts) override;
  void PlayerDown() override;

 private:
  MissionReports() = default;
};

}  // namespace sp
