#include "mission/GameManager.h"

#include <optional>
#include <string>
#include <utility>

#include "ads/AdsManagers.h"
#include "ads/GoogleAds.h"
#include "kits/Weapon.h"
#include "mission/MissionReports.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "profile/KeyCatalogue.h"
#include "profile/LevelLadder.h"
#include "profile/Preferences.h"

namespace sp {
namespace {

// An unset handle is skipped, so a scene may leave out a panel or button.
void SetShown(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void GameManager::Awake() {
  instance = this;
  MissionReports::ProvideTo(GetRuntime());
}

// The time scale and the audio pause belong to the runtime, not to this object, so a freeze from
// the mission before must be undone here.
void GameManager::Start() {
  GetRuntime().Time().timeScale = 1;
  GetRuntime().Audio().SetPaused(false);
  if (!levelManager) levelManager = GetRuntime().FindObjectOfType<LevelManager>();
  if (!levelManager) GetRuntime().GetLog().Write("GameManager: the scene has no LevelManager");
}

void GameManager::Update() {
  SettingsStore& store = GetRuntime().Store();
  // Guns bought in the shop are available in every mission; a gun is never taken away here.
  const std::pair<const IntKey*, const Handle<SceneObject>*> guns[kGuns] = {
      {&keys::pistol, &PistolGun},
      {&keys::m146, &M416Gun},
      {&keys::mp5, &Mp5Gun},
      {&keys::sniper, &SniperGun}};
  // The stock and the guns bought change only with the store, so they are read again only when
  // it changed; what they give the guns and the counter is given every frame.
  if (storeRevision_ != store.Revision() || !storeRead_) {
    // Index i means the same gun in guns, gunsBought_ and gunWeapons_, so the three must keep one
    // order.
    for (int i = 0; i < kGuns; ++i) gunsBought_[i] = Read(store, *guns[i].first) == 1;
    // A negative stock is written back as 0 before it is read for the counter.
    if (Read(store, keys::grenade) <= 0) Write(store, keys::grenade, 0);
    grenades_ = Read(store, keys::grenade);
    grenadesText_ = std::to_string(grenades_);
    // Taken after the write above, so that write does not cause another read in the next frame.
    storeRevision_ = store.Revision();
    storeRead_ = true;
  }
  for (int i = 0; i < kGuns; ++i)
    if (gunsBought_[i] && *guns[i].second)
      if (Weapon* weapon = gunWeapons_[i].Find(**guns[i].second)) weapon->owned = true;

  // The ammo is overwritten every frame, so a used grenade counts only once the stock in the store
  // goes down.
  if (Grenade)
    if (Weapon* weapon = grenadeWeapon_.Find(*Grenade)) weapon->ammo = grenades_;
  if (TotalGrenadeLeft && TotalGrenadeLeft->text != grenadesText_)
    TotalGrenadeLeft->text = grenadesText_;
}

// Returns the remembered weapon while the object is the same and the weapon still exists. A gun
// without a Weapon gives null and is searched again on each call.
Weapon* GameManager::WeaponOf::Find(SceneObject& gun) {
  if (object.Get() != &gun || !weapon) {
    object = &gun;
    weapon = gun.GetComponent<Weapon>();
  }
  return weapon.Get();
}

// A loss after a win still sets isOver and is logged, but no sequence starts, so the win's panels
// stay. LevelComplete mirrors this with the flags swapped.
void GameManager::GameOver() {
  if (isOver) return;
  isOver = true;
  GetRuntime().GetLog().Write("Game Over Fun");
  if (isCompleted) return;
  StartRoutine(GameOverSequence());
}

void GameManager::LevelComplete() {
  if (isCompleted) return;
  isCompleted = true;
  GetRuntime().GetLog().Write("Level Complete Fun");
  if (isOver) return;
  StartRoutine(LevelCompleteSequence());
}

Routine GameManager::GameOverSequence() {
  SetShown(pnGameOver, true);
  SetShown(pnGamePlay, false);
  // The game runs on for half a second under the game-over panel before the ad or the freeze.
  co_await Seconds(0.5);
  InterstitialOrFreeze();
}

Routine GameManager::LevelCompleteSequence() {
  Runtime& runtime = GetRuntime();
  runtime.GetLog().Write("Level Complete");
  const int levels = NumberOfLevels();
  Preferences profile = Preferences::Instance(runtime.Store());
  // Level and LevelUnlock are equal only on the newest level: winning 3 with 3 unlocked opens 4,
  // while winning 2 again changes nothing. The last level opens no further one.
  const int level = profile.Level();
  // Only winning the highest unlocked level opens the next one.
  if (level == profile.LevelUnlock() && profile.LevelUnlock() < levels)
    profile.SetLevelUnlock(profile.LevelUnlock() + 1);
  SetShown(pnGamePlay, false);
  SetShown(pnLevelComplete, true);
  // After the last level there is nothing to go on to, so the next button goes and GameComp takes
  // the place of levelComp.
  if (level >= levels) {
    SetShown(nextButton, false);
    SetShown(GameComp, true);
    SetShown(levelComp, false);
  }
  co_await Seconds(2);
  // The audio plays on for the two seconds of the panel; Start lifts this pause when a mission
  // begins again.
  runtime.Audio().SetPaused(true);
  InterstitialOrFreeze();
}

// Started only when btn_pause found an ad loaded, so there is no freeze to fall back on here.
Routine GameManager::PauseInterstitial() {
  co_await Seconds(0.5);
  ShowInterstitialOnTop();
}

void GameManager::btn_pause() {
  SetShown(pnGamePlay, false);
  SetShown(pnPause, true);
  // With an ad to show the game keeps running behind it; the ad service freezes it once the ad
  // has closed.
  if (InterstitialLoaded())
    StartRoutine(PauseInterstitial());
  else
    GetRuntime().Time().timeScale = 0;
}

void GameManager::btn_resume() {
  GetRuntime().Time().timeScale = 1;
  SetShown(pnGamePlay, true);
  SetShown(pnPause, false);
}

void GameManager::btn_Next() {
  SettingsStore& store = GetRuntime().Store();
  int level = Preferences::Instance(store).Level();
  // On the last level the number stays as it is, and the marks below are written for that same
  // level.
  if (level < NumberOfLevels()) {
    ++level;
    Preferences::Instance(store).SetLevel(level);
  }
  // The menu opens on the mode of the new level, and the level-select screen opens its run.
  if (const int mode = LevelLadder::ModeOf(level); mode >= 0)
    Write(store, *keys::modePanels[mode], 1);
  // A level without such a key gives an empty optional and writes nothing.
  if (std::optional<IntKey> reached = keys::LevelReached(level)) Write(store, *reached, 1);
  GetRuntime().LoadScene("MainMenu");
}

// The stored level is left alone, so the same level number is still in the profile after the load.
void GameManager::btn_Replay() {
  GetRuntime().LoadScene("LoadingScene");
}

// The time scale is put back before the delayed load, as this button can be pressed while the game
// is frozen.
void GameManager::btn_MainMenu() {
  GetRuntime().Time().timeScale = 1;
  Invoke([this] { GetRuntime().LoadScene("MainMenu"); }, 0.5);
}

void GameManager::SettingOn() {
  GetRuntime().Time().timeScale = 0;
  ShowSettings();
}

void GameManager::SetingBack() {
  GetRuntime().Time().timeScale = 1;
  HideSettings();
}

void GameManager::LevelSkip() {
  Runtime& runtime = GetRuntime();
  // Offline the method ends before skipLevel is written, so no later video can complete the level
  // because of this press.
  if (runtime.GetDevice().InternetReachability() == NetworkReachability::NotReachable) {
    SetShown(AdsNotAvailable, true);
    return;
  }
  // Written before the video is asked for, so the mark is already in the store when the video
  // ends.
  Write(runtime.Store(), keys::skipLevel, 1);
  if (AdsManagers* ads = AdsManagers::Instance.Get())
    ads->ShowRewardedVideo();
  else
    runtime.GetLog().Write("GameManager: no mediated ads facade to show a video");
}

void GameManager::AdsNotAvai() {
  SetShown(AdsNotAvailable, false);
}

// Without a level manager the count is 0, so no level above 0 counts as having a next one.
int GameManager::NumberOfLevels() const {
  return levelManager ? static_cast<int>(levelManager->Levels.size()) : 0;
}

bool GameManager::InterstitialLoaded() const {
  return GoogleAds::instance && GoogleAds::instance->interstitial &&
         GoogleAds::instance->interstitial->IsLoaded();
}

void GameManager::ShowInterstitialOnTop() {
  if (!GoogleAds::instance) return;
  GoogleAds::instance->ShowInterstitial();
  // Looked up only after the ad was asked to show. When no such object exists, the drawing order
  // is left alone.
  if (SceneObject* placeholder = GetRuntime().Find(kInterstitialPlaceholder))
    if (Canvas* canvas = placeholder->GetComponent<Canvas>()) canvas->sortingOrder = 2;
}

// With an ad loaded the time scale is not touched here.
void GameManager::InterstitialOrFreeze() {
  if (InterstitialLoaded())
    ShowInterstitialOnTop();
  else
    GetRuntime().Time().timeScale = 0;
}

// The strings are the names under which members are reached, so renaming a member must not change
// them. SoundOn, SoundOff and the customization operations are inherited, not declared in this
// class.
SP_DESCRIBE(GameManager, c) {
  c.Field("pnLevelComplete", &GameManager::pnLevelComplete);
  c.Field("pnGamePlay", &GameManager::pnGamePlay);
  c.Field("pnGameOver", &GameManager::pnGameOver);
  c.Field("pnPause", &GameManager::pnPause);
  c.Field("nextButton", &GameManager::nextButton);
  c.Field("levelManager", &GameManager::levelManager);
  c.Field("isCompleted", &GameManager::isCompleted);
  c.Field("isOver", &GameManager::isOver);
  c.Field("settingPanel", &GameManager::settingPanel);
  c.Field("customizationPanel", &GameManager::customizationPanel);
  c.Field("Music", &GameManager::Music);
  c.Field("levelComp", &GameManager::levelComp);
  c.Field("GameComp", &GameManager::GameComp);
  c.Static("instance", &GameManager::instance);
  c.Field("PistolGun", &GameManager::PistolGun);
  c.Field("M416Gun", &GameManager::M416Gun);
  c.Field("Mp5Gun", &GameManager::Mp5Gun);
  c.Field("SniperGun", &GameManager::SniperGun);
  c.Field("Grenade", &GameManager::Grenade);
  c.Field("AdsNotAvailable", &GameManager::AdsNotAvailable);
  c.Field("TotalGrenadeLeft", &GameManager::TotalGrenadeLeft);
  c.Operation("LevelComplete", &GameManager::LevelComplete);
  c.Operation("GameOver", &GameManager::GameOver);
  c.Operation("btn_pause", &GameManager::btn_pause);
  c.Operation("btn_resume", &GameManager::btn_resume);
  c.Operation("btn_Next", &GameManager::btn_Next);
  c.Operation("btn_Replay", &GameManager::btn_Replay);
  c.Operation("btn_MainMenu", &GameManager::btn_MainMenu);
  c.Operation("SettingOn", &GameManager::SettingOn);
  c.Operation("SetingBack", &GameManager::SetingBack);
  c.Operation("SoundOn", &GameManager::SoundOn);
  c.Operation("SoundOff", &GameManager::SoundOff);
  c.Operation("CustomizationOn", &GameManager::CustomizationOn);
  c.Operation("CustomizationSave", &GameManager::CustomizationSave);
  c.Operation("LevelSkip", &GameManager::LevelSkip);
  c.Operation("AdsNotAvai", &GameManager::AdsNotAvai);
}

}  // namespace sp
