#pragma once
#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "ads/FreeRewards.h"
#include "ads/RewardNotices.h"
#include "behaviours/SettingsOverlay.h"
#include "frontend/MenuPreview.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"

namespace sp {

// The main menu's controller, on the object "Canvas": switches the menu's panels, keeps the top
// bar's totals, runs settings, sound, info, more games, links and exit, the gun and character
// carousels, the free-reward operations and the notices. The settings overlay (sound switch,
// control layout editor) is the one the mission has too.
class MainMenuUI : public SettingsOverlay,
                   public FreeRewards,
                   public RewardNotices,
                   public MenuPreview {
  SP_COMPONENT(MainMenuUI)
 public:
  AudioClip BtnClickClip;
  Handle<AudioSource> srcBtnClick;
  Handle<SceneObject> UpperPannel;
  Handle<SceneObject> MainmenuPanel, ShopPanel, InventoryPanel, SelectTeamPanel, DaiyBonusPanel,
      MissionsPanel;
  Handle<SceneObject> CoinPanel, HealthPanel, GrenadePanel;
  Handle<SceneObject> EliteMissionPanel, RoyaleBattlePanel, CombatFieldPanel;
  Handle<SceneObject> Ak47Gun, MachineGun, PistolGun, M416Gun, Mp5Gun, SniperGun;
  Handle<SceneObject> Ak47InfoPanel, MachineGunInfoPanel, PistolInfoPanel, M416InfoPanel,
      Mp5InfoPanel, SniperInfoPanel;
  Handle<SceneObject> PistolBuy, M416Buy, Mp5Buy, SniperBuy;
  Handle<SceneObject> PistolBuybt, M416Buybt, Mp5Buybt, SniperBuybt;
  Handle<SceneObject> PistolLocked, M416Locked, Mp5Locked, SniperLocked;
  Handle<SceneObject> PistolUnLocked, M416UnLocked, Mp5UnLocked, SniperUnLocked;
  Handle<SceneObject> PistolEquiped, M416Equiped, Mp5Equiped, SniperEquiped;
  Handle<SceneObject> GunTrackPad;
  Handle<SceneObject> Watch3DoBjectsCamera;
  Handle<Text> TotalCoins, TotalHealth, TotalGrenades;
  // settingPanel, customizationPanel and Music: the settings overlay's.
  Handle<SceneObject> InfoPanel1, InfoPanel2, InfoPanel3;
  Handle<SceneObject> GreenHole1, GreenHole2, GreenHole3;
  Handle<SceneObject> Character1, Character2, Character3;
  Handle<SceneObject> MainMenuCharacter1, MainMenuCharacter2, MainMenuCharacter3;
  // Carousel positions; they keep their values across scene loads for the whole run.
  static inline int numbers = 1;
  static inline int numbers1 = 1;
  Handle<SceneObject> BackBTForMainMenu, BackBTForMainMenu1;
  Handle<SceneObject> iInfoPanel, iInfoButton;
  Handle<SceneObject> SettingButton;
  int num = 0;
  Handle<SceneObject> PlayButton;
  Handle<SceneObject> ADSNotAvailable, InternetNotConnected, ThousandCoinsGets, OneHealthGets,
      OneGrenadeGets, Backbt;
  static inline Handle<MainMenuUI> instance;
  int rewardeCoin = 50;
  Handle<SceneObject> moreGamesPanel;
  Handle<SceneObject> Char;

  // Links opened by the more-games page and the two link buttons (an empty link opens nothing).
  std::string storePageLink, moreFunLink, rateLink;

  void Awake() override;
  void Start() override;
  void Update() override;

  // --- navigation ---
  void btn_Play();
  void PlaySound();
  void ShopPan();
  void CoinPan();
  void HealthPan();
  void GrenadePan();
  void InventoryPan();
  void SelectTeamPan();
  void DailyBonusPan();
  void EliteMissionPan();
  void RoyaleBattlePan();
  void CombatFieldPan();
  void BacktoMainMenuPan1();
  void ShopBacktoMainMenuPan1();
  void InventoryBacktoMainMenuPan1();
  // Returns to the main panel 2 seconds of game time later.
  void BacktoMainMenuPan();
  void SettingOn();
  void SetingBack();
  void iInfoPanOn();
  void iInfoPanOff();
  // One draw of 0 to 99: on a multiple of 3 the more-games invitation covers the characters.
  void ShowMoreGamesPanel();
  void OpenMoreGamesPage();
  void CloseMoreGamesPanel();
  void btn_More_Fun();
  void btn_rate_Now();
  void Exit();

  // --- gun carousel (positions 1 to 6) and character carousel (1 to 3) ---
  void ForwarePlaneCheck(int value);
  void BackwardPlaneCheck(int value);
  void ForwareCharacterCheck(int value);
  void BackwardCharacterCheck(int value);
  void CharacterSelect();

  // --- free rewards, paid after a watched video ---
  void GiveFreeCoin() override;
  void GiveFreeHealth() override;
  void GiveFreeGrenade() override;
  int FreeCoinAmount() const override { return rewardeCoin; }

  // --- the 3D preview, which the privacy consent hides while it covers the menu ---
  SceneObject* PreviewCamera() override { return Watch3DoBjectsCamera.Get(); }

  // --- notices: each shows its own notice with the close button and hides the other four ---
  void adnotavailable() override;
  void InternetnotAVAIL() override;
  void Thousndcoin() override;
  void OneHEALTH() override;
  void OneGrenade() override;
  void backOffromPanel();

 protected:
  void ClickSound() override { PlaySound(); }

 private:
  // The panels the menu switches between, by the lists it switches them in: the six top-level
  // panels, the shop's three pages, the missions panel's three modes (in mode order).
  std::array<Handle<SceneObject>*, 6> TopPanels();
  std::array<Handle<SceneObject>*, 3> ShopPages();
  std::array<Handle<SceneObject>*, 3> ModePanels();
  // Shows `shown`, then hides every other panel of `lists`; panels in none of them keep their
  // state.
  void ShowOnly(std::initializer_list<std::span<Handle<SceneObject>* const>> lists,
                std::initializer_list<Handle<SceneObject>*> shown);
  Routine BackMenu();
  // Shows the main panel and hides the seven panels every back operation hides.
  void ShowMainPanelOnly();
  void ShowGunPosition(int position);
  void ShowCharacterPosition(int position);
  void ShowGunStates();
  void ReturnToMissionMode();
  void ShowBackAndInfoButtons();
  void ShowTotals();
  // The five notices, in the order the menu lists them.
  std::array<Handle<SceneObject>*, 5> Notices();
  // Shows `notice` with the close button and hides the other notices and, unless told not to,
  // the 3D preview.
  void ShowNotice(const Handle<SceneObject>& notice, bool hidePreview = true);
  void SetRewardedAdsShow(bool suppressed);
};

}  // namespace sp
