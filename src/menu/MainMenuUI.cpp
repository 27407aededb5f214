#include "menu/MainMenuUI.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "ads/GoogleAds.h"
#include "frontend/WebLink.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/device/KeyCode.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"
#include "profile/KeyCatalogue.h"
#include "profile/Preferences.h"
#include "profile/Stocks.h"

namespace sp {
namespace {

// An unset reference is skipped, so callers can switch panels without testing each one.
void SetShown(const Handle<SceneObject>& object, bool shown) {
  if (SceneObject* o = object.Get()) o->SetActive(shown);
}

// True only if the object and its parents are active; an unset reference counts as hidden.
bool IsShown(const Handle<SceneObject>& object) {
  SceneObject* o = object.Get();
  return o && o->ActiveInHierarchy();
}

// The start count and carousel steps stop at the int range instead of wrapping around.
int Capped(long long value) {
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

int AddCapped(int total, int amount) {
  // Widened before adding, because the int sum could overflow: INT_MAX plus 1 comes back as
  // INT_MAX.
  return Capped(static_cast<long long>(total) + amount);
}

void SetText(const Handle<Text>& text, int value) {
  if (Text* t = text.Get()) t->text = std::to_string(value);
}

// Adds to a stock in the store and shows its new total.
void AddToStock(SettingsStore& store, const IntKey& key, int amount, const Handle<Text>& total) {
  SetText(total, Stocks::Add(store, key, amount));
}

}  // namespace

// Registers the members by name. Awake reads this list back, so an object or component reference
// added here is also checked for being set.
SP_DESCRIBE(MainMenuUI, c) {
  c.Field("BtnClickClip", &MainMenuUI::BtnClickClip);
  c.Field("srcBtnClick", &MainMenuUI::srcBtnClick);
  c.Field("UpperPannel", &MainMenuUI::UpperPannel);
  c.Field("MainmenuPanel", &MainMenuUI::MainmenuPanel);
  c.Field("ShopPanel", &MainMenuUI::ShopPanel);
  c.Field("InventoryPanel", &MainMenuUI::InventoryPanel);
  c.Field("SelectTeamPanel", &MainMenuUI::SelectTeamPanel);
  c.Field("DaiyBonusPanel", &MainMenuUI::DaiyBonusPanel);
  c.Field("MissionsPanel", &MainMenuUI::MissionsPanel);
  c.Field("CoinPanel", &MainMenuUI::CoinPanel);
  c.Field("HealthPanel", &MainMenuUI::HealthPanel);
  c.Field("GrenadePanel", &MainMenuUI::GrenadePanel);
  c.Field("EliteMissionPanel", &MainMenuUI::EliteMissionPanel);
  c.Field("RoyaleBattlePanel", &MainMenuUI::RoyaleBattlePanel);
  c.Field("CombatFieldPanel", &MainMenuUI::CombatFieldPanel);
  c.Field("Ak47Gun", &MainMenuUI::Ak47Gun);
  c.Field("MachineGun", &MainMenuUI::MachineGun);
  c.Field("PistolGun", &MainMenuUI::PistolGun);
  c.Field("M416Gun", &MainMenuUI::M416Gun);
  c.Field("Mp5Gun", &MainMenuUI::Mp5Gun);
  c.Field("SniperGun", &MainMenuUI::SniperGun);
  c.Field("Ak47InfoPanel", &MainMenuUI::Ak47InfoPanel);
  c.Field("MachineGunInfoPanel", &MainMenuUI::MachineGunInfoPanel);
  c.Field("PistolInfoPanel", &MainMenuUI::PistolInfoPanel);
  c.Field("M416InfoPanel", &MainMenuUI::M416InfoPanel);
  c.Field("Mp5InfoPanel", &MainMenuUI::Mp5InfoPanel);
  c.Field("SniperInfoPanel", &MainMenuUI::SniperInfoPanel);
  c.Field("PistolBuy", &MainMenuUI::PistolBuy);
  c.Field("M416Buy", &MainMenuUI::M416Buy);
  c.Field("Mp5Buy", &MainMenuUI::Mp5Buy);
  c.Field("SniperBuy", &MainMenuUI::SniperBuy);
  c.Field("PistolBuybt", &MainMenuUI::PistolBuybt);
  c.Field("M416Buybt", &MainMenuUI::M416Buybt);
  c.Field("Mp5Buybt", &MainMenuUI::Mp5Buybt);
  c.Field("SniperBuybt", &MainMenuUI::SniperBuybt);
  c.Field("PistolLocked", &MainMenuUI::PistolLocked);
  c.Field("M416Locked", &MainMenuUI::M416Locked);
  c.Field("Mp5Locked", &MainMenuUI::Mp5Locked);
  c.Field("SniperLocked", &MainMenuUI::SniperLocked);
  c.Field("PistolUnLocked", &MainMenuUI::PistolUnLocked);
  c.Field("M416UnLocked", &MainMenuUI::M416UnLocked);
  c.Field("Mp5UnLocked", &MainMenuUI::Mp5UnLocked);
  c.Field("SniperUnLocked", &MainMenuUI::SniperUnLocked);
  c.Field("PistolEquiped", &MainMenuUI::PistolEquiped);
  c.Field("M416Equiped", &MainMenuUI::M416Equiped);
  c.Field("Mp5Equiped", &MainMenuUI::Mp5Equiped);
  c.Field("SniperEquiped", &MainMenuUI::SniperEquiped);
  c.Field("GunTrackPad", &MainMenuUI::GunTrackPad);
  c.Field("Watch3DoBjectsCamera", &MainMenuUI::Watch3DoBjectsCamera);
  c.Field("TotalCoins", &MainMenuUI::TotalCoins);
  c.Field("TotalHealth", &MainMenuUI::TotalHealth);
  c.Field("TotalGrenades", &MainMenuUI::TotalGrenades);
  c.Field("settingPanel", &MainMenuUI::settingPanel);
  c.Field("customizationPanel", &MainMenuUI::customizationPanel);
  c.Field("Music", &MainMenuUI::Music);
  c.Field("InfoPanel1", &MainMenuUI::InfoPanel1);
  c.Field("InfoPanel2", &MainMenuUI::InfoPanel2);
  c.Field("InfoPanel3", &MainMenuUI::InfoPanel3);
  c.Field("GreenHole1", &MainMenuUI::GreenHole1);
  c.Field("GreenHole2", &MainMenuUI::GreenHole2);
  c.Field("GreenHole3", &MainMenuUI::GreenHole3);
  c.Field("Character1", &MainMenuUI::Character1);
  c.Field("Character2", &MainMenuUI::Character2);
  c.Field("Character3", &MainMenuUI::Character3);
  c.Field("MainMenuCharacter1", &MainMenuUI::MainMenuCharacter1);
  c.Field("MainMenuCharacter2", &MainMenuUI::MainMenuCharacter2);
  c.Field("MainMenuCharacter3", &MainMenuUI::MainMenuCharacter3);
  c.Static("numbers", &MainMenuUI::numbers);
  c.Static("numbers1", &MainMenuUI::numbers1);
  c.Field("BackBTForMainMenu", &MainMenuUI::BackBTForMainMenu);
  c.Field("BackBTForMainMenu1", &MainMenuUI::BackBTForMainMenu1);
  c.Field("iInfoPanel", &MainMenuUI::iInfoPanel);
  c.Field("iInfoButton", &MainMenuUI::iInfoButton);
  c.Field("SettingButton", &MainMenuUI::SettingButton);
  c.Field("num", &MainMenuUI::num);
  c.Field("PlayButton", &MainMenuUI::PlayButton);
  c.Field("ADSNotAvailable", &MainMenuUI::ADSNotAvailable);
  c.Field("InternetNotConnected", &MainMenuUI::InternetNotConnected);
  c.Field("ThousandCoinsGets", &MainMenuUI::ThousandCoinsGets);
  c.Field("OneHealthGets", &MainMenuUI::OneHealthGets);
  c.Field("OneGrenadeGets", &MainMenuUI::OneGrenadeGets);
  c.Field("Backbt", &MainMenuUI::Backbt);
  c.Static("instance", &MainMenuUI::instance);
  c.Field("rewardeCoin", &MainMenuUI::rewardeCoin);
  c.Field("moreGamesPanel", &MainMenuUI::moreGamesPanel);
  c.Field("Char", &MainMenuUI::Char);
  c.Field("storePageLink", &MainMenuUI::storePageLink);
  c.Field("moreFunLink", &MainMenuUI::moreFunLink);
  c.Field("rateLink", &MainMenuUI::rateLink);

  c.Operation("btn_Play", &MainMenuUI::btn_Play);
  c.Operation("PlaySound", &MainMenuUI::PlaySound);
  c.Operation("ShopPan", &MainMenuUI::ShopPan);
  c.Operation("CoinPan", &MainMenuUI::CoinPan);
  c.Operation("HealthPan", &MainMenuUI::HealthPan);
  c.Operation("GrenadePan", &MainMenuUI::GrenadePan);
  c.Operation("InventoryPan", &MainMenuUI::InventoryPan);
  c.Operation("SelectTeamPan", &MainMenuUI::SelectTeamPan);
  c.Operation("DailyBonusPan", &MainMenuUI::DailyBonusPan);
  c.Operation("EliteMissionPan", &MainMenuUI::EliteMissionPan);
  c.Operation("RoyaleBattlePan", &MainMenuUI::RoyaleBattlePan);
  c.Operation("CombatFieldPan", &MainMenuUI::CombatFieldPan);
  c.Operation("BacktoMainMenuPan1", &MainMenuUI::BacktoMainMenuPan1);
  c.Operation("ShopBacktoMainMenuPan1", &MainMenuUI::ShopBacktoMainMenuPan1);
  c.Operation("InventoryBacktoMainMenuPan1", &MainMenuUI::InventoryBacktoMainMenuPan1);
  c.Operation("BacktoMainMenuPan", &MainMenuUI::BacktoMainMenuPan);
  c.Operation("SettingOn", &MainMenuUI::SettingOn);
  c.Operation("SetingBack", &MainMenuUI::SetingBack);
  c.Operation("SoundOn", &MainMenuUI::SoundOn);
  c.Operation("SoundOff", &MainMenuUI::SoundOff);
  c.Operation("CustomizationOn", &MainMenuUI::CustomizationOn);
  c.Operation("CustomizationSave", &MainMenuUI::CustomizationSave);
  c.Operation("iInfoPanOn", &MainMenuUI::iInfoPanOn);
  c.Operation("iInfoPanOff", &MainMenuUI::iInfoPanOff);
  c.Operation("ShowMoreGamesPanel", &MainMenuUI::ShowMoreGamesPanel);
  c.Operation("OpenMoreGamesPage", &MainMenuUI::OpenMoreGamesPage);
  c.Operation("CloseMoreGamesPanel", &MainMenuUI::CloseMoreGamesPanel);
  c.Operation("btn_More_Fun", &MainMenuUI::btn_More_Fun);
  c.Operation("btn_rate_Now", &MainMenuUI::btn_rate_Now);
  c.Operation("Exit", &MainMenuUI::Exit);
  c.Operation("ForwarePlaneCheck", &MainMenuUI::ForwarePlaneCheck);
  c.Operation("BackwardPlaneCheck", &MainMenuUI::BackwardPlaneCheck);
  c.Operation("ForwareCharacterCheck", &MainMenuUI::ForwareCharacterCheck);
  c.Operation("BackwardCharacterCheck", &MainMenuUI::BackwardCharacterCheck);
  c.Operation("CharacterSelect", &MainMenuUI::CharacterSelect);
  c.Operation("GiveFreeCoin", &MainMenuUI::GiveFreeCoin);
  c.Operation("GiveFreeHealth", &MainMenuUI::GiveFreeHealth);
  c.Operation("GiveFreeGrenade", &MainMenuUI::GiveFreeGrenade);
  c.Operation("adnotavailable", &MainMenuUI::adnotavailable);
  c.Operation("InternetnotAVAIL", &MainMenuUI::InternetnotAVAIL);
  c.Operation("Thousndcoin", &MainMenuUI::Thousndcoin);
  c.Operation("OneHEALTH", &MainMenuUI::OneHEALTH);
  c.Operation("OneGrenade", &MainMenuUI::OneGrenade);
  c.Operation("backOffromPanel", &MainMenuUI::backOffromPanel);
}

// Finds the character models, and names every scene reference left unset, once, so that a
// scene built wrong shows in the log instead of as a silently dead button.
void MainMenuUI::Awake() {
  Char = GetRuntime().Find("Characters");
  Log& log = GetRuntime().GetLog();
  if (!Char) log.Write("MainMenuUI: no shown object named \"Characters\"");
  for (const FieldInfo& field : Class().fields) {
    bool reference = field.kind == FieldKind::ObjectRef || field.kind == FieldKind::ComponentRef;
    // Char has had its own message above, and static members are not part of this one object.
    if (reference && !field.isStatic && field.name != "Char" && !field.target(this, 0))
      log.Write("MainMenuUI: " + field.name + " is not set in the scene");
  }
}

// Needs Char from Awake, because the panel that may open first hides the characters.
void MainMenuUI::Start() {
  ShowMoreGamesPanel();
  instance = this;
  SetShown(Watch3DoBjectsCamera, true);
  // Audio and time scale belong to the runtime and not to the scene, so a pause left on by an
  // earlier scene is undone here.
  GetRuntime().Audio().SetPaused(false);
  GetRuntime().Time().timeScale = 1;
  SettingsStore& store = GetRuntime().Store();
  Preferences profile = Preferences::Instance(store);
  // Counts one more start of the menu; at INT_MAX the count stays put.
  profile.SetRateUs(AddCapped(profile.RateUs(), 1));
  GetRuntime().GetLog().Write(std::to_string(Preferences::Instance(store).RateUs()));
}

void MainMenuUI::Update() {
  bool inventory = IsShown(InventoryPanel);
  SetShown(UpperPannel, !inventory);
  SetShown(GunTrackPad, inventory);

  ShowGunStates();
  ReturnToMissionMode();
  ShowBackAndInfoButtons();
  SetShown(SettingButton, !IsShown(SelectTeamPanel));
  ShowTotals();

  // A developer key: M held adds coins in every frame.
  const Input& input = GetRuntime().GetInput();
  if (input.DeveloperKeys() && input.GetKey(KeyCode::M))
    AddToStock(GetRuntime().Store(), keys::score, 50, TotalCoins);
}

// A sold gun shows the owned look once its key holds exactly 1; nothing turns it back.
void MainMenuUI::ShowGunStates() {
  struct GunState {
    const IntKey& key;
    Handle<SceneObject>*buy, *buyButton, *equipped, *locked, *unlocked;
  };
  // The handles are held by pointer, so each row refers to the menu's own members and copies none.
  const std::array<GunState, 4> guns{{
      {keys::pistol, &PistolBuy, &PistolBuybt, &PistolEquiped, &PistolLocked, &PistolUnLocked},
      {keys::m146, &M416Buy, &M416Buybt, &M416Equiped, &M416Locked, &M416UnLocked},
      {keys::mp5, &Mp5Buy, &Mp5Buybt, &Mp5Equiped, &Mp5Locked, &Mp5UnLocked},
      {keys::sniper, &SniperBuy, &SniperBuybt, &SniperEquiped, &SniperLocked, &SniperUnLocked},
  }};
  SettingsStore& store = GetRuntime().Store();
  for (const GunState& gun : guns) {
    // Any other value leaves the gun's objects as the scene or an earlier frame set them.
    if (Read(store, gun.key) != 1) continue;
    SetShown(*gun.buy, false);
    SetShown(*gun.buyButton, false);
    SetShown(*gun.equipped, true);
    SetShown(*gun.locked, false);
    SetShown(*gun.unlocked, true);
  }
}

// A finished mission leaves a one-shot key naming the mode of the next level; the menu opens
// the missions panel on that mode and consumes the key.
void MainMenuUI::ReturnToMissionMode() {
  const std::array<Handle<SceneObject>*, 3> modes = ModePanels();
  SettingsStore& store = GetRuntime().Store();
  // The index links both lists: key number 1 opens panel number 1, RoyaleBattlePanel, and hides
  // the other two. keys::modePanels must therefore keep the order of ModePanels(). If several keys
  // hold 1, each is consumed and the last one decides the panel.
  for (std::size_t mode = 0; mode < keys::modePanels.size(); ++mode) {
    const IntKey& key = *keys::modePanels[mode];
    if (Read(store, key) != 1) continue;
    SetShown(MainmenuPanel, false);
    SetShown(MissionsPanel, true);
    for (std::size_t other = 0; other < modes.size(); ++other)
      SetShown(*modes[other], other == mode);
    // Without this the next frame would open the panel again and undo any step back.
    Write(store, key, 0);
  }
}

// Chooses the buttons from the shown panel: info on the main panel, back on the elite and combat
// panels. The main panel is tested first and so wins if several are shown. The last case, which
// takes in the royale panel, does not touch BackBTForMainMenu1.
void MainMenuUI::ShowBackAndInfoButtons() {
  if (IsShown(MainmenuPanel)) {
    SetShown(BackBTForMainMenu1, false);
    SetShown(iInfoButton, true);
    SetShown(BackBTForMainMenu, false);
  } else if (IsShown(EliteMissionPanel) || IsShown(CombatFieldPanel)) {
    SetShown(BackBTForMainMenu1, false);
    SetShown(BackBTForMainMenu, true);
    SetShown(iInfoButton, false);
  } else {
    SetShown(iInfoButton, true);
    SetShown(BackBTForMainMenu, false);
  }
}

void MainMenuUI::ShowTotals() {
  const SettingsStore& store = GetRuntime().Store();
  SetText(TotalCoins, Read(store, keys::score));
  SetText(TotalGrenades, Read(store, keys::grenade));
  SetText(TotalHealth, Read(store, keys::giveHealth));
}

void MainMenuUI::btn_Play() {
  PlaySound();
  GetRuntime().LoadScene("LevelSelection");
}

void MainMenuUI::PlaySound() {
  if (AudioSource* source = srcBtnClick.Get()) source->PlayOneShot(BtnClickClip);
}

// ShopPan passes true when the shop opens and ShopBacktoMainMenuPan1 passes false; the other ways
// back to the main panel leave the switch as it is.
void MainMenuUI::SetRewardedAdsShow(bool suppressed) {
  if (GoogleAds* ads = GoogleAds::instance.Get())
    ads->isRewardedAdsShow = suppressed;
  else
    GetRuntime().GetLog().Write("MainMenuUI: no ad service to switch touch-counted ads");
}

// These are pointers to this menu's own members, so ShowOnly can tell panels apart by address;
// they must not be kept longer than the menu lives.
std::array<Handle<SceneObject>*, 6> MainMenuUI::TopPanels() {
  return {&MainmenuPanel,   &ShopPanel,      &InventoryPanel,
          &SelectTeamPanel, &DaiyBonusPanel, &MissionsPanel};
}

std::array<Handle<SceneObject>*, 3> MainMenuUI::ShopPages() {
  return {&CoinPanel, &HealthPanel, &GrenadePanel};
}

std::array<Handle<SceneObject>*, 3> MainMenuUI::ModePanels() {
  return {&EliteMissionPanel, &RoyaleBattlePanel, &CombatFieldPanel};
}

// Shows the wanted panels, then hides whatever else the lists hold. Panels are matched by address,
// so `shown` must point to the same members as the lists; a panel in neither is not touched. The
// spans look into arrays that callers build inside the call expression and that live until the
// call is over, so they must not be stored.
void MainMenuUI::ShowOnly(std::initializer_list<std::span<Handle<SceneObject>* const>> lists,
                          std::initializer_list<Handle<SceneObject>*> shown) {
  for (Handle<SceneObject>* panel : shown) SetShown(*panel, true);
  for (std::span<Handle<SceneObject>* const> list : lists)
    for (Handle<SceneObject>* panel : list)
      if (std::find(shown.begin(), shown.end(), panel) == shown.end()) SetShown(*panel, false);
}

// The shop pages are not passed, so each of them stays as it was set before.
void MainMenuUI::ShopPan() {
  ShowOnly({TopPanels()}, {&ShopPanel});
  SetRewardedAdsShow(true);
}

// Of the nine panels in both lists, ShopPanel and CoinPanel are turned on and the other seven off.
void MainMenuUI::CoinPan() {
  ShowOnly({TopPanels(), ShopPages()}, {&ShopPanel, &CoinPanel});
}

void MainMenuUI::HealthPan() {
  ShowOnly({TopPanels(), ShopPages()}, {&ShopPanel, &HealthPanel});
}

void MainMenuUI::GrenadePan() {
  ShowOnly({TopPanels(), ShopPages()}, {&ShopPanel, &GrenadePanel});
}

void MainMenuUI::InventoryPan() {
  ShowOnly({TopPanels()}, {&InventoryPanel});
}

void MainMenuUI::SelectTeamPan() {
  ShowOnly({TopPanels()}, {&SelectTeamPanel});
}

void MainMenuUI::DailyBonusPan() {
  ShowOnly({TopPanels()}, {&DaiyBonusPanel});
}

// Works for the modes as CoinPan does for the shop pages: MissionsPanel is shown together with one
// mode panel.
void MainMenuUI::EliteMissionPan() {
  ShowOnly({TopPanels(), ModePanels()}, {&MissionsPanel, &EliteMissionPanel});
}

void MainMenuUI::RoyaleBattlePan() {
  ShowOnly({TopPanels(), ModePanels()}, {&MissionsPanel, &RoyaleBattlePanel});
}

void MainMenuUI::CombatFieldPan() {
  ShowOnly({TopPanels(), ModePanels()}, {&MissionsPanel, &CombatFieldPanel});
}

// The back operations hide the mode panels but leave the missions panel as it is.
void MainMenuUI::ShowMainPanelOnly() {
  SetShown(MainmenuPanel, true);
  SetShown(ShopPanel, false);
  SetShown(InventoryPanel, false);
  SetShown(SelectTeamPanel, false);
  SetShown(DaiyBonusPanel, false);
  SetShown(EliteMissionPanel, false);
  SetShown(CombatFieldPanel, false);
  SetShown(RoyaleBattlePanel, false);
}

void MainMenuUI::BacktoMainMenuPan1() {
  ShowMainPanelOnly();
  SetShown(PlayButton, false);
}

void MainMenuUI::ShopBacktoMainMenuPan1() {
  ShowMainPanelOnly();
  SetRewardedAdsShow(false);
}

void MainMenuUI::InventoryBacktoMainMenuPan1() {
  ShowMainPanelOnly();
}

// Each call waits on its own; nothing cancels a routine that is waiting.
void MainMenuUI::BacktoMainMenuPan() {
  StartRoutine(BackMenu());
}

// The wait is a coroutine, so frames go on meanwhile. The panels are switched when it ends,
// whatever has been opened in those two seconds.
Routine MainMenuUI::BackMenu() {
  co_await Seconds(2);
  ShowMainPanelOnly();
}

// Settings opened from the main panel go back to it; opened from elsewhere they just close.
void MainMenuUI::SettingOn() {
  // Must come before the main panel is hidden below, or the test would fail and SetingBack would
  // not know to return there.
  if (IsShown(MainmenuPanel)) num = 1;
  PlaySound();
  SetShown(MainmenuPanel, false);
  ShowSettings();
}

void MainMenuUI::SetingBack() {
  if (num == 1) {
    // Reset so that a later opening from another panel does not bring the main panel back.
    num = 0;
    SetShown(MainmenuPanel, true);
  }
  PlaySound();
  HideSettings();
}

// The 3D camera is switched off while the info panel is open; iInfoPanOff is the counterpart that
// restores it.
void MainMenuUI::iInfoPanOn() {
  SetShown(Watch3DoBjectsCamera, false);
  SetShown(iInfoPanel, true);
}

void MainMenuUI::iInfoPanOff() {
  SetShown(Watch3DoBjectsCamera, true);
  SetShown(iInfoPanel, false);
}

void MainMenuUI::ShowMoreGamesPanel() {
  // Opens the panel about one time in three: a draw of 42 shows it, 43 does not. The characters
  // are hidden with it, and both operations that close it show them again.
  if (GetRuntime().GetRandom().Range(0, 100) % 3 != 0) return;
  SetShown(moreGamesPanel, true);
  SetShown(Char, false);
}

void MainMenuUI::OpenMoreGamesPage() {
  SetShown(Char, true);
  WebLink::Open(GetRuntime(), storePageLink);
  SetShown(moreGamesPanel, false);
}

void MainMenuUI::CloseMoreGamesPanel() {
  SetShown(moreGamesPanel, false);
  SetShown(Char, true);
}

void MainMenuUI::btn_More_Fun() {
  PlaySound();
  WebLink::Open(GetRuntime(), moreFunLink);
}

void MainMenuUI::btn_rate_Now() {
  PlaySound();
  WebLink::Open(GetRuntime(), rateLink);
}

void MainMenuUI::Exit() {
  GetRuntime().GetDevice().Quit();
}

// Positions count from 1 and both tables share one order, so position 3 shows PistolGun with
// PistolInfoPanel and hides the other five of each. A further gun needs an entry at the same place
// in both tables, and the limit of 6 raised here and in ForwarePlaneCheck.
void MainMenuUI::ShowGunPosition(int position) {
  const std::array<Handle<SceneObject>*, 6> models{&Ak47Gun, &MachineGun, &PistolGun,
                                                   &M416Gun, &Mp5Gun,     &SniperGun};
  const std::array<Handle<SceneObject>*, 6> infoPanels{&Ak47InfoPanel,   &MachineGunInfoPanel,
                                                       &PistolInfoPanel, &M416InfoPanel,
                                                       &Mp5InfoPanel,    &SniperInfoPanel};
  // A position outside the carousel leaves the current gun on show.
  if (position < 1 || position > 6) return;
  for (int i = 0; i < 6; ++i) SetShown(*models[i], i + 1 == position);
  for (int i = 0; i < 6; ++i) SetShown(*infoPanels[i], i + 1 == position);
}

// Stops at the last gun instead of going round: from 5, a step of 1 gives 6, and a further one
// gives 7, cut back to 6. numbers is static, so the place is kept when the menu is loaded again.
void MainMenuUI::ForwarePlaneCheck(int value) {
  numbers = AddCapped(numbers, value);
  if (numbers >= 6) numbers = 6;
  GetRuntime().GetLog().Write(std::to_string(numbers));
  ShowGunPosition(numbers);
}

void MainMenuUI::BackwardPlaneCheck(int value) {
  // Subtracted in long long rather than by adding -value, since negating INT_MIN would overflow an
  // int.
  numbers = Capped(static_cast<long long>(numbers) - value);
  GetRuntime().GetLog().Write(std::to_string(numbers));
  // The log line above shows the number before this limit; the forward step logs it after its own.
  if (numbers <= 1) numbers = 1;
  ShowGunPosition(numbers);
}

// Each character goes with its hole and info panel, so the three objects of a row switch together:
// position 2 turns the middle row on and the other two off.
void MainMenuUI::ShowCharacterPosition(int position) {
  const std::array<std::array<Handle<SceneObject>*, 3>, 3> characters{{
      {&Character1, &GreenHole1, &InfoPanel1},
      {&Character2, &GreenHole2, &InfoPanel2},
      {&Character3, &GreenHole3, &InfoPanel3},
  }};
  if (position < 1 || position > 3) return;
  for (int k = 0; k < 3; ++k)
    for (Handle<SceneObject>* object : characters[k]) SetShown(*object, k + 1 == position);
}

// Same scheme as the guns, with three places: from 3, a step of 1 gives 4 and is cut back to 3.
void MainMenuUI::ForwareCharacterCheck(int value) {
  numbers1 = AddCapped(numbers1, value);
  if (numbers1 >= 3) numbers1 = 3;
  ShowCharacterPosition(numbers1);
}

void MainMenuUI::BackwardCharacterCheck(int value) {
  numbers1 = Capped(static_cast<long long>(numbers1) - value);
  // From 1, a step back of 1 gives 0, which is raised to 1, so the first character stays.
  if (numbers1 <= 1) numbers1 = 1;
  ShowCharacterPosition(numbers1);
}

// The carousel keeps no separate choice: the character shown in it is the one picked. If none is
// shown, the main panel keeps its present figure.
void MainMenuUI::CharacterSelect() {
  const std::array<Handle<SceneObject>*, 3> picked{&Character1, &Character2, &Character3};
  const std::array<Handle<SceneObject>*, 3> onMainPanel{&MainMenuCharacter1, &MainMenuCharacter2,
                                                        &MainMenuCharacter3};
  for (int k = 0; k < 3; ++k) {
    if (!IsShown(*picked[k])) continue;
    for (int j = 0; j < 3; ++j) SetShown(*onMainPanel[j], j == k);
  }
  // Comes last, because hiding the team panel first would also hide any character placed under it,
  // and the tests above would find none.
  BacktoMainMenuPan1();
}

// The label is set at once from the new total, without waiting for the next ShowTotals.
void MainMenuUI::GiveFreeCoin() {
  AddToStock(GetRuntime().Store(), keys::score, rewardeCoin, TotalCoins);
}

void MainMenuUI::GiveFreeHealth() {
  AddToStock(GetRuntime().Store(), keys::giveHealth, 1, TotalHealth);
}

void MainMenuUI::GiveFreeGrenade() {
  AddToStock(GetRuntime().Store(), keys::grenade, 1, TotalGrenades);
}

// ShowNotice and backOffromPanel both work from this list, so a notice added here is also switched
// off by both.
std::array<Handle<SceneObject>*, 5> MainMenuUI::Notices() {
  return {&ADSNotAvailable, &InternetNotConnected, &ThousandCoinsGets, &OneHealthGets,
          &OneGrenadeGets};
}

void MainMenuUI::ShowNotice(const Handle<SceneObject>& notice, bool hidePreview) {
  // Turns the wanted notice on and the others off in one pass, so a new notice replaces the one
  // before it.
  for (Handle<SceneObject>* other : Notices()) SetShown(*other, *other == notice);
  SetShown(Backbt, true);
  if (hidePreview) SetShown(Watch3DoBjectsCamera, false);
}

void MainMenuUI::adnotavailable() {
  ShowNotice(ADSNotAvailable);
}

void MainMenuUI::InternetnotAVAIL() {
  ShowNotice(InternetNotConnected);
}

void MainMenuUI::Thousndcoin() {
  ShowNotice(ThousandCoinsGets);
}

void MainMenuUI::OneHEALTH() {
  ShowNotice(OneHealthGets);
}

// The grenade notice leaves the 3D preview as it is.
void MainMenuUI::OneGrenade() {
  ShowNotice(OneGrenadeGets, false);
}

// Switches the 3D camera on after the grenade notice too, which had left it alone; turning on a
// camera that is already on changes nothing.
void MainMenuUI::backOffromPanel() {
  for (Handle<SceneObject>* notice : Notices()) SetShown(*notice, false);
  SetShown(Backbt, false);
  SetShown(Watch3DoBjectsCamera, true);
}

}  // namespace sp
