// A big fight: every soldier of level 30 hears a shot fired among them, and their squad lets only
// a few close in on the player at once while the others hold where they stand.
#include <algorithm>
#include <vector>

#include "BootGame.h"
#include "kits/PlayerHealth.h"
#include "kits/SoldierAI.h"
#include "kits/SoldierSquad.h"
#include "kits/WeaponHolder.h"
#include "platform/store/SettingsStore.h"

namespace sp {
namespace {

constexpr int kAtOnce = 3;

class SoldierSquadTest : public boottest::BootGame {
 protected:
  void SetUp() override {
    SoldierAI::aiActive = true;
    store.SetInt("level", 30);
    Load("GamePlay");
    Frames(1);
    for (Component* c : runtime.AllComponents())
      if (auto* squad = dynamic_cast<SoldierSquad*>(c)) squad->advancingAtOnce = kAtOnce;
    PlayerHealth* player = runtime.FindObjectOfType<PlayerHealth>();
    ASSERT_TRUE(player);
    player->Object().SetPosition({0, 0, 25});
    player->maxHitPoints = player->hitPoints = 1e9f;
    Frames(1);
    runtime.FindObjectOfType<WeaponHolder>()->Fire();
  }
  void TearDown() override { SoldierAI::aiActive = true; }

  // The level's soldiers still alive.
  std::vector<SoldierAI*> Soldiers() {
    std::vector<SoldierAI*> soldiers;
    for (Component* c : runtime.AllComponents())
      if (auto* s = dynamic_cast<SoldierAI*>(c); s && s->IsActiveAndEnabled() && s->Alive())
        soldiers.push_back(s);
    return soldiers;
  }
  int AdvancingCount() {
    int n = 0;
    for (SoldierAI* s : Soldiers()) n += s->Advancing();
    return n;
  }
};

}  // namespace

TEST_F(SoldierSquadTest, OnlySoManyCloseInAtOnceAndADeadHoldersPlacePassesToTheNearestWaiting) {
  // Through ten seconds of the fight: never more than the places close in or go round, and all
  // who do hold one; the others wait, holding where they stand.
  bool full = false, holding = false;
  for (int frame = 0; frame < 600; ++frame) {
    Frames(1);
    const int advancing = AdvancingCount();
    ASSERT_LE(advancing, kAtOnce) << "frame " << frame;
    full |= advancing == kAtOnce;
    for (SoldierAI* s : Soldiers()) {
      if (s->state == SoldierState::Chase || s->state == SoldierState::Flank) {
        ASSERT_TRUE(s->Advancing()) << s->Object().Name() << " closes in without a place";
      }
      if (s->state == SoldierState::Hold) {
        holding = true;
        ASSERT_FALSE(s->Moving()) << s->Object().Name() << " holds but moves";
      }
    }
  }
  EXPECT_TRUE(full);
  ASSERT_TRUE(holding);

  // A holder dies: his place goes to the holding soldier nearest the player.
  SoldierAI* holder = nullptr;
  float nearestHolding = 1e9f;
  for (SoldierAI* s : Soldiers()) {
    if (s->Advancing() && !holder) holder = s;
    if (s->state == SoldierState::Hold && !s->Advancing() && s->distanceToPlayer < nearestHolding)
      nearestHolding = s->distanceToPlayer;
  }
  ASSERT_TRUE(holder);
  ASSERT_LT(nearestHolding, 1e9f) << "nobody holds where he stands, waiting for a place";
  std::vector<SoldierAI*> before;
  for (SoldierAI* s : Soldiers())
    if (s->Advancing()) before.push_back(s);
  holder->TakeHit(Hit(1e9f));
  Frames(1);
  EXPECT_FALSE(holder->Alive());
  EXPECT_EQ(AdvancingCount(), kAtOnce);
  for (SoldierAI* s : Soldiers())
    if (s->Advancing() && std::find(before.begin(), before.end(), s) == before.end()) {
      EXPECT_LE(s->distanceToPlayer, nearestHolding + 0.1f) << s->Object().Name();
    }
}

}  // namespace sp
