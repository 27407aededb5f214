#pragma once
// Runs one mission of "GamePlay": the guns and grenades the player owns, the HUD and the pause,
// settings, customization, game-over and level-complete panels, the freeze through the time
// scale, progress when a level is won, and the way out to the next level, a replay or the menu.
// A mission ends once: the first of LevelComplete() and GameOver() wins.
#include <string>

#include "ads/LevelCompletion.h"
#include "behaviours/SettingsOverlay.h"
#include "kits/Weapon.h"
#include "mission/LevelManager.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace sp {

class GameManager : public SettingsOverlay, public LevelCompletion {
  SP_COMPONENT(GameManager)
 public:
  Handle<SceneObject> pnLevelComplete;
  Handle<SceneObject> pnGamePlay;
  Handle<SceneObject> pnGameOver;
  Handle<SceneObject> pnPause;
  Handle<SceneObject> nextButton;
  Handle<LevelManager> levelManager;
  bool isCompleted = false;
  bool isOver = false;
  // settingPanel, customizationPanel and Music: the settings overlay's, shared with the menu.
  Handle<SceneObject> levelComp;
  Handle<SceneObject> GameComp;
  static inline Handle<GameManager> instance;
  Handle<SceneObject> PistolGun;
  Handle<SceneObject> M416Gun;
  Handle<SceneObject> Mp5Gun;
  Handle<SceneObject> SniperGun;
  Handle<SceneObject> Grenade;
  Handle<SceneObject> AdsNotAvailable;
  Handle<Text> TotalGrenadeLeft;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The mission is won (the enemy tally, an objective, a paid skip).
  void LevelComplete() override;
  // The mission is lost (the player's death, a game-over volume, an objective).
  void GameOver();

  void btn_pause();
  void btn_resume();
  void btn_Next();
  void btn_Replay();
  void btn_MainMenu();
  // The settings freeze the game while they are open.
  void SettingOn();
  void SetingBack();
  // The skip button: offline it shows the no-internet notice; online the next completed mediated
  // video completes the level, and that video starts.
  void LevelSkip();
  // The close button of the no-internet notice.
  void AdsNotAvai();

  // The object through which the ad SDK draws an interstitial inside the scene.
  static constexpr const char* kInterstitialPlaceholder = "1024x768(Clone)";

 private:
  static constexpr int kGuns = 4;  // the guns the shop sells keys for
  // What Update last read of the store, and the store's revision then.
  bool storeRead_ = false;
  unsigned long long storeRevision_ = 0;
  bool gunsBought_[kGuns] = {};
  // The Weapon of a gun object, found again only when the object changed or its weapon went
  // (a component list only grows at its end, so the first Weapon stays the first).
  struct WeaponOf {
    Handle<SceneObject> object;
    Handle<Weapon> weapon;
    Weapon* Find(SceneObject& gun);
  };
  WeaponOf gunWeapons_[kGuns];
  WeaponOf grenadeWeapon_;
  int grenades_ = 0;
  std::string grenadesText_;

  Routine GameOverSequence();
  Routine LevelCompleteSequence();
  Routine PauseInterstitial();
  // The number of levels: the length of the level manager's list.
  int NumberOfLevels() const;
  bool InterstitialLoaded() const;
  // Shows the interstitial and puts its placeholder canvas above the mission's panels.
  void ShowInterstitialOnTop();
  // Shows the interstitial, or freezes the game when none is loaded.
  void InterstitialOrFreeze();
};

}  // namespace sp
