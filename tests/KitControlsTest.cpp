// The player kit in the mission as a player works it: dragging on the right half of the screen
// turns and pitches the view, the keys walk, run and jump, a finger held on FIRE keeps firing,
// and the HUD answers hits, kills and hurts.
#include <memory>
#include <string>

#include "BootGame.h"
#include "kits/FpsController.h"
#include "kits/PlayerHealth.h"
#include "kits/PlayerHud.h"
#include "kits/SoldierAI.h"
#include "kits/WeaponHolder.h"
#include "mission/GameManager.h"
#include "platform/device/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"

namespace sp {
namespace {

class KitControls : public boottest::BootGame {
 protected:
  // Level 1, the player at a spot in its open field looking along +z. The soldiers stand still
  // (they would hear the shots and fight back): these tests are about the player's controls and
  // HUD.
  void SetUp() override {
    SoldierAI::aiActive = false;
    store.SetInt("level", 1);
    Load("GamePlay");
    Frames(2);
    player = runtime.FindWithTag("Player");
    ASSERT_TRUE(player);
    player->SetPosition({10, 0, -30});
    player->SetEulerAngles({0, 0, 0});
    body = player->GetComponent<FpsController>();
    weapons = player->GetComponent<WeaponHolder>();
    health = player->GetComponent<PlayerHealth>();
    hud = runtime.FindObjectOfType<PlayerHud>();
    ASSERT_TRUE(body && weapons && health && hud);
  }
  void TearDown() override { SoldierAI::aiActive = true; }
  Input& In() { return runtime.GetInput(); }
  float Yaw() const { return player->LocalEulerAngles().y; }
  // A finger at the centre of an on-screen control (screen pixels, origin bottom left).
  void FingerOn(int id, const std::string& control) {
    const UiRect& r = *GameManager::instance->pnGamePlay->Child(control)->rect;
    In().FingerDown(id, r.CenterX(), UiRect::kReferenceHeight - r.CenterY());
  }

  // The shown soldier of the level standing at `at`, or nullptr.
  SoldierAI* SoldierAt(const Vec3& at) {
    for (Component* c : runtime.AllComponents())
      if (auto* s = dynamic_cast<SoldierAI*>(c);
          s && s->Object().ActiveInHierarchy() && s->Object().Position() == at)
        return s;
    return nullptr;
  }

  SceneObject* player = nullptr;
  FpsController* body = nullptr;
  WeaponHolder* weapons = nullptr;
  PlayerHealth* health = nullptr;
  PlayerHud* hud = nullptr;
};

}  // namespace

TEST_F(KitControls, ADragOnTheRightHalfTurnsAndPitchesTheView) {
  In().FingerDown(1, 900, 300);
  Frames(1);
  In().FingerMove(1, 1000, 250);  // 100 px right, 50 px down
  Frames(2);                      // the look axes reach the body a frame after the drag
  EXPECT_NEAR(Yaw(), 14, 1e-3f);
  EXPECT_NEAR(body->pitch, 7, 1e-3f);
  Frames(5);  // resting, the view stays
  EXPECT_NEAR(Yaw(), 14, 1e-3f);
  In().FingerMove(1, 1000, 1250);  // far up: the pitch stops at the limit
  Frames(2);
  EXPECT_FLOAT_EQ(body->pitch, -body->maxPitch);
  EXPECT_FLOAT_EQ(body->eyes->LocalEulerAngles().x, -body->maxPitch);
  In().FingerUp(1);
  Frames(2);

  // A finger that lands on the left half (the stick's side) does not look.
  In().FingerDown(2, 400, 300);
  Frames(1);
  In().FingerMove(2, 600, 300);
  Frames(3);
  EXPECT_NEAR(Yaw(), 14, 1e-3f);
  In().FingerUp(2);
  Frames(1);

  // A mouse lifted and pressed again elsewhere within one frame (the same finger) is a new
  // touch, not a jump of the old one: the view does not turn towards the new place.
  In().FingerDown(4, 900, 300);
  Frames(1);
  In().FingerUp(4);
  In().FingerDown(4, 1200, 100);
  Frames(3);
  EXPECT_NEAR(Yaw(), 14, 1e-3f);
  EXPECT_FLOAT_EQ(body->pitch, -body->maxPitch);
  In().FingerUp(4);
  Frames(1);

  // Zoomed in, the same drag turns the view less.
  weapons->Zoom();
  In().FingerDown(3, 900, 300);
  Frames(1);
  In().FingerMove(3, 1000, 300);
  Frames(2);
  EXPECT_NEAR(Yaw(), 14 + 14 * 40.0f / 60.0f, 1e-3f);
}

TEST_F(KitControls, TheKeysWalkRunAndJumpAndLeaveTheStickAlone) {
  In().SetAxis("Horizontal", 0.5f);  // the stick pushed to the side
  Frames(2);
  EXPECT_FLOAT_EQ(In().GetAxis("Horizontal"), 0.5f);  // no key held: the keys take nothing
  In().SetAxis("Horizontal", 0);
  In().KeyDown('w');
  Frames(31);
  EXPECT_NEAR(player->Position().z, -30 + 4 * 0.5f, 0.1f);
  In().KeyUp('w');
  Frames(2);
  const float stopped = player->Position().z;
  Frames(10);
  EXPECT_FLOAT_EQ(player->Position().z, stopped);

  In().KeyDown(KeyCode::LeftShift);
  Frames(1);
  EXPECT_TRUE(body->running);
  In().KeyUp(KeyCode::LeftShift);
  Frames(1);
  EXPECT_FALSE(body->running);

  In().KeyPress(KeyCode::Space);
  Frames(2);
  EXPECT_GT(player->Position().y, 0);
}

// The keys stand in for the on-screen controls: with the stick hidden (a hold-your-position
// level) the movement keys walk nobody, with FIRE hidden (the car and bomb runs) F fires nothing.
TEST_F(KitControls, TheKeysDoNothingThatTheMissionHidOnTheScreen) {
  SceneObject& hudPanel = *GameManager::instance->pnGamePlay;
  hudPanel.Child("Movement")->SetActive(false);
  hudPanel.Child("Fire")->SetActive(false);
  Gun* gun = weapons->CurrentGun();
  ASSERT_TRUE(gun);
  const int full = gun->ammo;
  In().KeyDown('w');
  In().KeyDown('f');
  Frames(30);
  EXPECT_FLOAT_EQ(player->Position().z, -30);
  EXPECT_EQ(gun->ammo, full);

  hudPanel.Child("Movement")->SetActive(true);
  hudPanel.Child("Fire")->SetActive(true);
  Frames(30);
  EXPECT_GT(player->Position().z, -30 + 1);
  EXPECT_LT(gun->ammo, full);
}

TEST_F(KitControls, AFingerHeldOnFireKeepsFiringAndItsReleaseAddsNoShot) {
  Gun* gun = weapons->CurrentGun();
  ASSERT_TRUE(gun);
  const int full = gun->ammo;
  FingerOn(1, "Fire");
  Frames(60);
  const int held = full - gun->ammo;
  EXPECT_GE(held, 7);  // one shot each 0.12 s for a second
  EXPECT_LE(held, 9);
  // Lifting the finger is also the button's click, as the window makes it.
  In().FingerUp(1);
  GameManager::instance->pnGamePlay->Child("Fire")->GetComponent<Button>()->Click();
  EXPECT_EQ(full - gun->ammo, held);
  Frames(30);
  // A tap fires one shot.
  GameManager::instance->pnGamePlay->Child("Fire")->GetComponent<Button>()->Click();
  EXPECT_EQ(full - gun->ammo, held + 1);
}

TEST_F(KitControls, TheHudMarksHitsAndKillsAndPointsAtWhatHurtThePlayer) {
  // The soldier of level 1 standing at 6 0 22; the player 5 m behind him, clear of his crate.
  SoldierAI* soldier = SoldierAt({6, 0, 22});
  ASSERT_TRUE(soldier);
  player->SetPosition({6, 0, 27});
  Frames(1);
  Gun& gun = *weapons->CurrentGun();
  auto shoot = [&] {
    const Vec3 eye = weapons->aim->Object().Position();
    const Vec3 chest{6, 1.2f, 22};
    gun.Shoot(weapons->MuzzleFor(chest - eye), chest - eye);
    Frames(1);
  };
  shoot();
  EXPECT_TRUE(hud->hitMarker->ActiveSelf());
  EXPECT_FALSE(hud->killMarker->ActiveSelf());
  shoot();
  shoot();
  EXPECT_FALSE(soldier->Alive());
  EXPECT_TRUE(hud->killMarker->ActiveSelf());
  EXPECT_FALSE(hud->hitMarker->ActiveSelf());
  Frames(60);
  EXPECT_FALSE(hud->killMarker->ActiveSelf());

  // A shot from the player's right: the arc points right, and the edges flash red.
  health->TakeHit(Hit(10, player->Position() + Vec3(8, 1.5f, 0)));
  Frames(1);
  ASSERT_TRUE(hud->damageArc->ActiveSelf());
  EXPECT_NEAR(hud->damageArc->LocalEulerAngles().z, 90, 0.5f);
  EXPECT_NE(hud->damageFlash->color.substr(7), "00");
  Frames(120);
  EXPECT_FALSE(hud->damageArc->ActiveSelf());
  EXPECT_EQ(hud->damageFlash->color.substr(7), "00");
  // A blast nobody announced: red edges, but no arc.
  health->TakeHit(Hit(65));
  Frames(1);
  EXPECT_FALSE(hud->damageArc->ActiveSelf());
  EXPECT_TRUE(hud->lowHealth->ActiveSelf());  // 25 hit points left
}

TEST_F(KitControls, AShotHitsASoldierWhereverHisBodyIsDrawnUnlessAWallStandsBefore) {
  SoldierAI* soldier = SoldierAt({6, 0, 22});
  ASSERT_TRUE(soldier);
  player->SetPosition({6, 0, 42});
  Frames(1);
  Gun& gun = *weapons->CurrentGun();
  const Vec3 eye = weapons->aim->Object().Position();
  auto shotAt = [&](const Vec3& target) {
    const float before = soldier->health;
    gun.Shoot(weapons->MuzzleFor(target - eye), target - eye);
    return soldier->health < before;
  };
  struct Case {
    Vec3 aim;
    bool hits;
  } cases[] = {
      {{6, 1.7f, 22}, true},      // his helmet
      {{6, 0.3f, 22}, true},      // his boots
      {{5.8f, 1.0f, 22}, true},   // his arm
      {{5.2f, 1.2f, 22}, false},  // beside him
      {{6, 2.1f, 22}, false},     // over his head
  };
  for (const Case& c : cases) EXPECT_EQ(shotAt(c.aim), c.hits) << c.aim.x << " " << c.aim.y;
  SceneObject& wall = runtime.CreateObject("Wall");
  wall.SetLocalPosition({6, 1, 27});
  wall.AddComponent<BoxCollider>().size = {4, 2, 0.3f};
  Frames(1);
  EXPECT_FALSE(shotAt({6, 0.3f, 22}));
}

}  // namespace sp
