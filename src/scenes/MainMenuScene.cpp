// The scene "MainMenu": the hub between the boot sequence and the missions. The controller
// MainMenuUI sits on "Canvas" (the ad service finds it there by that name); the panels, pages,
// carousels, notices and the consent panel are its children, laid out on the 1280 x 720
// reference screen. Later children draw over earlier ones.
#include <iterator>
#include <string>
#include <vector>

#include "behaviours/CameraRotator.h"
#include "behaviours/DisplayContent.h"
#include "behaviours/SceneMusic.h"
#include "frontend/PrivacyPolicy.h"
#include "kits/GameSounds.h"
#include "kits/SoldierTuning.h"
#include "kits/TouchLook.h"
#include "menu/DeductionMoney.h"
#include "menu/MainMenuUI.h"
#include "menu/MenuContent.h"
#include "notifications/MobileNotification.h"
#include "notifications/ReminderContent.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/media/Animation.h"
#include "platform/media/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/HudControls.h"
#include "scenes/MenuPages.h"
#include "scenes/MenuParts.h"
#include "scenes/PlayerSettingsPage.h"
#include "scenes/UiBuilder.h"
#include "selection/MissionContent.h"
#include "selection/MissionLevelsInOutAnimations.h"
#include "selection/PlayButtonCue.h"

namespace sp {
namespace {

// Centred on the screen: 290 + 700 / 2 = 640 and 120 + 480 / 2 = 360.
constexpr UiRect kDialog{290, 120, 700, 480};
constexpr UiRect kNotice{390, 200, 500, 240};

// Called after the panels are built, so the bar is drawn over them.
void BuildTopBar(UiBuilder& ui, SceneObject& canvas, MainMenuUI& menu) {
  SceneObject& bar = ui.Panel("UpperPannel", canvas, {0, 0, 1280, 64}, "#1b2430");
  menu.UpperPannel = bar;
  // One row per total. The last member is a pointer to the controller's field, which lets a single
  // loop fill three different handles; the page is the name of the operation that its plus button
  // calls.
  struct Total {
    const char* icon;
    const char* sprite;
    const char* text;
    const char* add;
    const char* page;
    Handle<Text> MainMenuUI::*field;
  };
  const Total totals[] = {
      {"CoinIcon", "coin", "TotalCoins", "AddCoins", "CoinPan", &MainMenuUI::TotalCoins},
      {"HealthIcon", "health pack", "TotalHealth", "AddHealth", "HealthPan",
       &MainMenuUI::TotalHealth},
      {"GrenadeIcon", "grenade", "TotalGrenades", "AddGrenades", "GrenadePan",
       &MainMenuUI::TotalGrenades},
  };
  // Each total fills 236 units, up to the right edge of its plus button, in a step of 270. They
  // start at x 20, 290 and 560, so the last ends at 796, well left of the settings button at 1090.
  float x = 20;
  for (const Total& total : totals) {
    ui.Picture(total.icon, bar, {x, 12, 40, 40}, total.sprite);
    menu.*total.field = ui.Label(total.text, bar, {x + 48, 12, 150, 40}, "0");
    Button& add = ui.Press(total.add, bar, {x + 200, 14, 36, 36}, "+");
    // The sound and the page are two separate operations on the same button, added in the order
    // they should happen.
    add.AddClick(menu, "PlaySound");
    add.AddClick(menu, total.page);
    x += 270;
  }
}

void BuildMainPanel(UiBuilder& ui, SceneObject& canvas, MainMenuUI& menu) {
  SceneObject& panel = ui.Picture("MainmenuPanel", canvas, MenuParts::kBelowTopBar, "menu back");
  menu.MainmenuPanel = panel;
  ui.Label("Title", panel, {440, 84, 400, 60}, "STRIKEPOINT", 44, "orange");

  // The characters standing on the main panel; the more-games invitation hides them.
  SceneObject& characters = ui.GetRuntime().CreateObject("Characters", &panel);
  Camera& camera = *menu.Watch3DoBjectsCamera->GetComponent<Camera>();
  Handle<SceneObject> MainMenuUI::*standing[] = {&MainMenuUI::MainMenuCharacter1,
                                                 &MainMenuUI::MainMenuCharacter2,
                                                 &MainMenuUI::MainMenuCharacter3};
  for (int k = 0; k < 3; ++k)
    menu.*standing[k] = MenuParts::Model(
        ui, "MainMenuCharacter" + std::to_string(k + 1), characters, {120, 160, 280, 440},
        SoldierTuning::Get().model.c_str(), camera, k == 0, MenuParts::kTeamColours[k], 25);

  struct Entry {
    const char* name;
    const char* label;
    const char* operation;
  };
  const Entry column[] = {
      {"Play", "Play", "btn_Play"},
      {"MissionsButton", "Missions", "EliteMissionPan"},
      {"ShopButton", "Shop", "ShopPan"},
      {"GunsButton", "Guns", "InventoryPan"},
      {"TeamButton", "Team", "SelectTeamPan"},
      {"DailyBonusButton", "Daily Bonus", "DailyBonusPan"},
  };
  float y = 120;
  for (const Entry& entry : column) {
    Button& button = ui.Press(entry.name, panel, {1000, y, 260, 60}, entry.label);
    // Play and the settings make their own click; the panel openers get it here.
    if (std::string(entry.operation) != "btn_Play") button.AddClick(menu, "PlaySound");
    button.AddClick(menu, entry.operation);
    y += 70;
  }
  ui.Press("MoreFunButton", panel, {1000, 540, 125, 50}, "More Fun").AddClick(menu, "btn_More_Fun");
  ui.Press("RateButton", panel, {1135, 540, 125, 50}, "Rate Us").AddClick(menu, "btn_rate_Now");
  ui.Press("ExitButton", panel, {1000, 600, 260, 50}, "Exit").AddClick(menu, "Exit");
}

// One sliding sub-panel of a mode panel: the object that slides (with its animation controller
// and clips), holding the panel that is shown and hidden, with its text. The handle its clip
// brings the Play button back through goes to `playUsers`, to be set once Play exists.
SceneObject& BuildSlide(UiBuilder& ui, SceneObject& modePanel, const std::string& suffix,
                        const std::string& title, const std::string& text, float fromX,
                        const MissionContent& content,
                        std::vector<Handle<SceneObject>*>& playUsers) {
  // Lies inside the mode panel's area of 140 to 1140 by 210 to 480, to the right of the two
  // buttons that open the slides, which end at x 360.
  constexpr UiRect kArea{380, 262, 740, 206};
  SceneObject& slider = ui.Object("Challenge" + suffix, modePanel, kArea);
  auto& states = slider.AddComponent<Animator>().states;
  // Ties the flag to two clips by name, so these names must equal those given to AddClip below.
  states.push_back({MissionLevelsInOutAnimations::kIsOpen, "SlideIn", "SlideOut"});
  auto& player = slider.AddComponent<Animation>();
  // Both clips last this long, and the event that brings Play back is set at the same moment as
  // the end of the slide in.
  const float t = content.slideSeconds;
  // The Play button, hidden when a panel closes, comes back once a panel has slid in.
  player.AddClip(
      {"SlideIn", t, false, {{t, "ShowPlayButton", {}}}, {}, {{0, fromX, 0}, {t, 0, 0}}});
  // The slide in reversed. The shift is a full screen width: with fromX -1280 the panel's left
  // edge goes from 380 to -900 and its right edge from 1120 to -160, out of sight.
  player.AddClip({"SlideOut", t, false, {}, {}, {{0, 0, 0}, {t, fromX, 0}}});
  // Play does not exist yet, so the address of the field is kept and filled at the end of
  // BuildMissions.
  playUsers.push_back(&slider.AddComponent<PlayButtonCue>().PlayButton);
  // Two objects are needed: the clips move the outer one, which stays shown, while showing and
  // hiding apply to this inner one. The suffix keeps the names of a mode's two slides apart.
  SceneObject& panel = ui.Panel("ChallengePanel" + suffix, slider, kArea, "#34495e", false);
  ui.Label("Title", panel, {400, 270, 700, 40}, title, 28, "orange");
  ui.Label("Text", panel, {400, 316, 700, 140}, text, 26);
  return slider;
}

// The missions screen. The menu's back operations hide the mode panels but leave the missions
// panel shown, so the missions panel has no look of its own: each mode panel carries the
// screen's background, the mode tabs (its own marked) and its sliding panels, and a back from a
// mode leaves nothing of the screen over the main panel. Play is made last to be drawn over the
// mode panels.
void BuildMissions(UiBuilder& ui, SceneObject& canvas, MainMenuUI& menu) {
  SceneObject& missions = ui.Object("MissionsPanel", canvas, MenuParts::kBelowTopBar, false);
  menu.MissionsPanel = missions;

  struct Mode {
    const char* name;
    const char* text;
    const char* tab;
    Handle<SceneObject> MainMenuUI::*field;
  };
  const Mode modes[] = {
      {"EliteMissionPanel", "Elite Mission: levels 1 to 10", "EliteTab",
       &MainMenuUI::EliteMissionPanel},
      {"RoyaleBattlePanel", "Royale Battle: levels 11 to 20", "RoyaleTab",
       &MainMenuUI::RoyaleBattlePanel},
      {"CombatFieldPanel", "Combat Field: levels 21 to 30", "CombatTab",
       &MainMenuUI::CombatFieldPanel},
  };
  struct Tab {
    const char* name;
    const char* label;
    const char* operation;
    UiRect rect;
  };
  const Tab tabs[] = {{"EliteTab", "Elite Mission", "EliteMissionPan", {240, 140, 260, 50}},
                      {"RoyaleTab", "Royale Battle", "RoyaleBattlePan", {510, 140, 260, 50}},
                      {"CombatTab", "Combat Field", "CombatFieldPan", {780, 140, 260, 50}}};
  std::vector<Handle<SceneObject>*> playUsers;
  const MissionContent& content = MissionContent::Get();
  for (std::size_t m = 0; m < std::size(modes); ++m) {
    const Mode& mode = modes[m];
    SceneObject& panel = ui.Panel(mode.name, missions, MenuParts::kBelowTopBar, "#1e2b24", false);
    menu.*mode.field = panel;
    for (const Tab& tab : tabs)
      ui.Press(tab.name, panel, tab.rect, tab.label).AddClick(menu, tab.operation);
    ui.Overlay(std::string(mode.tab) + "Mark", panel, *panel.Child(mode.tab)->rect, "active mark");
    ui.Panel("Area", panel, {140, 210, 1000, 270}, "#2e4636");
    ui.Label("Text", panel, {160, 214, 960, 44}, mode.text, 30);
    if (m >= content.modes.size()) {
      ui.GetRuntime().GetLog().Write("MainMenu: missions.json has no texts for " +
                                     std::string(mode.name) + "; it has no sliding panels");
      continue;
    }
    const MissionContent::Mode& texts = content.modes[m];
    // Panel 1 slides in from the left, panel 2 from the right. Their controller sits outside
    // the mode panel, so it sees the panel hidden and slides panel 1 in at every return.
    SceneObject& first =
        BuildSlide(ui, panel, "", "Operation", texts.operation, -1280, content, playUsers);
    SceneObject& second =
        BuildSlide(ui, panel, "1", "Field Notes", texts.fieldNotes, 1280, content, playUsers);
    SceneObject& holder = ui.GetRuntime().CreateObject(std::string(mode.name) + "Slides", &canvas);
    auto& slides = holder.AddComponent<MissionLevelsInOutAnimations>();
    slides.Challenge = first;
    slides.ChallengePanel = first.Child("ChallengePanel");
    slides.Challenge1 = second;
    slides.ChallengePanel1 = second.Child("ChallengePanel1");
    playUsers.push_back(&slides.PlayeButton);
    slides.MissionPanel = panel;
    ui.Press("ChallengeButton", panel, {160, 270, 200, 56}, "Operation")
        .AddClick(slides, "ChallengePan");
    ui.Press("ChallengeButton1", panel, {160, 340, 200, 56}, "Field Notes")
        .AddClick(slides, "ChallengePan1");
  }
  // The controller shows no back button with the Royale Battle mode, so it carries its own.
  ui.Press("Back", *menu.RoyaleBattlePanel, MenuParts::kPanelBack, "Back")
      .AddClick(menu, "BacktoMainMenuPan1");

  Button& play = ui.Press("PlayButton", missions, {490, 492, 300, 56}, "Play");
  play.AddClick(menu, "btn_Play");
  menu.PlayButton = play.Object();
  for (Handle<SceneObject>* user : playUsers) *user = play.Object();
}

void BuildDialogs(UiBuilder& ui, SceneObject& canvas, MainMenuUI& menu) {
  SceneObject& settings = ui.Picture("settingPanel", canvas, kDialog, "notice", false);
  menu.settingPanel = settings;
  ui.Label("Title", settings, {540, 140, 200, 50}, "Settings", 36);
  ui.Press("SoundOn", settings, {340, 220, 280, 60}, "Sound On").AddClick(menu, "SoundOn");
  ui.Press("SoundOff", settings, {660, 220, 280, 60}, "Sound Off").AddClick(menu, "SoundOff");
  // The setting in effect carries a mark: Sound On while the music plays, Sound Off while not.
  ui.MarkButton(settings, "SoundOn", menu.Music);
  ui.MarkButton(settings, "SoundOff", menu.Music, true);
  ui.Press("Controls", settings, {340, 310, 290, 60}, "Controls").AddClick(menu, "CustomizationOn");
  PlayerSettingsPage::Build(ui, canvas, settings, {650, 310, 290, 60}, "Options");
  ui.Press("Back", settings, {340, 400, 600, 60}, "Back").AddClick(menu, "SetingBack");

  SceneObject& layout =
      ui.Panel("customizationPanel", canvas, MenuParts::kScreen, "#1b2430", false);
  menu.customizationPanel = layout;
  ui.Label("Title", layout, {440, 20, 400, 50}, "Control Layout", 36);
  ui.Label("Hint", layout, {390, 80, 500, 40}, "Drag the controls to where your thumbs want them",
           24, "silver");
  HudControls::BuildEditors(ui, layout);
  ui.Press("Save", layout, {540, 140, 200, 60}, "Save").AddClick(menu, "CustomizationSave");
  PlayerSettingsPage::AddDefaultLayoutButton(ui, layout, {760, 140, 220, 60});

  SceneObject& info = ui.Picture("iInfoPanel", canvas, kDialog, "notice", false);
  menu.iInfoPanel = info;
  ui.Label("Text", info, {320, 150, 640, 280},
           "Fight through 30 levels in three modes. Earn coins from kills, the daily chest and "
           "videos; spend them on guns, grenades and health packs.",
           26);
  ui.Press("Close", info, {540, 470, 200, 60}, "Close").AddClick(menu, "iInfoPanOff");

  SceneObject& moreGames = ui.Picture("moreGamesPanel", canvas, kDialog, "notice", false);
  menu.moreGamesPanel = moreGames;
  ui.Label("Text", moreGames, {340, 200, 600, 100}, "More games from our studio", 32);
  ui.Press("Open", moreGames, {340, 470, 280, 60}, "Show Me").AddClick(menu, "OpenMoreGamesPage");
  ui.Press("Close", moreGames, {660, 470, 280, 60}, "Later").AddClick(menu, "CloseMoreGamesPanel");
}

// The notices share one rectangle and one OK button, and each starts hidden. The controller has a
// handle for each notice and one for the button.
void BuildNotices(UiBuilder& ui, SceneObject& canvas, MainMenuUI& menu) {
  struct Notice {
    const char* name;
    const char* text;
    Handle<SceneObject> MainMenuUI::*field;
  };
  const Notice notices[] = {
      {"ADSNotAvailable", "No video is available right now.", &MainMenuUI::ADSNotAvailable},
      {"InternetNotConnected", "No internet connection.", &MainMenuUI::InternetNotConnected},
      {"ThousandCoinsGets", "You got free coins!", &MainMenuUI::ThousandCoinsGets},
      {"OneHealthGets", "You got a health pack!", &MainMenuUI::OneHealthGets},
      {"OneGrenadeGets", "You got a grenade!", &MainMenuUI::OneGrenadeGets},
  };
  for (const Notice& notice : notices) {
    SceneObject& panel = ui.Picture(notice.name, canvas, kNotice, "notice", false);
    menu.*notice.field = panel;
    ui.Label("Text", panel, {410, 260, 460, 60}, notice.text, 30);
  }
  // A child of the canvas and not of a notice, so one button serves all five. It is made after
  // them to be drawn on top, and its y of 370 to 426 lies inside their 200 to 440.
  Button& close = ui.Press("Backbt", canvas, {540, 370, 200, 56}, "OK", false);
  close.AddClick(menu, "backOffromPanel");
  menu.Backbt = close.Object();
}

void BuildConsent(UiBuilder& ui, SceneObject& canvas, const std::string& policyLink) {
  SceneObject& holder = ui.GetRuntime().CreateObject("PrivacyPolicy", &canvas);
  PrivacyPolicy& consent = holder.AddComponent<PrivacyPolicy>();
  consent.policyLink = policyLink;
  consent.menu = []() -> MenuPreview* { return MainMenuUI::instance.Get(); };
  SceneObject& panel = ui.Panel("PrivacyPolicyPan", holder, MenuParts::kScreen, "#101820");
  consent.PrivacyPolicyPan = panel;
  ui.Label("Title", panel, {390, 160, 500, 60}, "Privacy Policy", 40);
  ui.Label("Text", panel, {290, 250, 700, 200},
           "Strikepoint shows ads and keeps your progress on this device. Please read and accept "
           "our privacy policy to play.",
           26);
  ui.Press("Accept", panel, {440, 470, 180, 60}, "Accept").AddClick(consent, "btn_Accept");
  ui.Press("Policy", panel, {660, 470, 180, 60}, "Read Policy").AddClick(consent, "btn_Policy");
}

// The gun and character displays turn with a horizontal swipe and spin on their own between
// swipes.
void AddDisplayRotators(const MainMenuUI& menu) {
  // Runs after the panels are built, since it reaches the models through the controller's handles;
  // an empty handle is passed over.
  const DisplayContent& displays = DisplayContent::Get();
  using M = MainMenuUI;
  // The menu is taken as const, so the fields are named through pointers to const handles. The
  // displays themselves can still be changed.
  const Handle<SceneObject> M::*guns[] = {&M::Ak47Gun, &M::MachineGun, &M::PistolGun,
                                          &M::M416Gun, &M::Mp5Gun,     &M::SniperGun};
  // Covers both sets of soldiers, the three on the main panel and the three on the team screen, so
  // they turn at the same speed. Guns have a speed of their own.
  const Handle<SceneObject> M::*characters[] = {&M::MainMenuCharacter1, &M::MainMenuCharacter2,
                                                &M::MainMenuCharacter3, &M::Character1,
                                                &M::Character2,         &M::Character3};
  for (auto gun : guns)
    if (SceneObject* display = (menu.*gun).Get())
      display->AddComponent<CameraRotator>().speedRotator = displays.gunSpeedRotator;
  for (auto character : characters)
    if (SceneObject* display = (menu.*character).Get())
      display->AddComponent<CameraRotator>().speedRotator = displays.characterSpeedRotator;
}

// The daily reminder, moved on at every visit to the menu.
void AddDailyReminder(Runtime& runtime) {
  // A plain object outside the canvas, as the reminder has nothing to draw.
  SceneObject& object = runtime.CreateObject("MobileNotification");
  object.AddComponent<MobileNotification>().NotificationHour =
      ReminderContent::Get().NotificationHour;
}

void BuildMainMenu(Runtime& runtime) {
  UiBuilder ui(runtime, "#2e6da4");
  const auto& content = MenuContent::Get();
  if (!content) runtime.GetLog().Write("MainMenu: menu.json is not loaded; links stay empty");

  // A drag anywhere on the menu is the swipe ("Mouse X") that turns its displays.
  runtime.CreateObject("TouchInput").AddComponent<TouchLook>().areaLeft = 0;

  // The 3D preview and the music sit outside the UI.
  SceneObject& previewCamera = runtime.CreateObject("Watch3DoBjectsCamera");
  previewCamera.AddComponent<Camera>().fieldOfView = 30;
  SceneObject& music = runtime.CreateObject("Music");
  AudioSource& musicSource = music.AddComponent<AudioSource>();
  musicSource.clip.name = GameSounds::Get().menuMusic;
  musicSource.loop = true;
  music.AddComponent<SceneMusic>();

  // The controller comes first, so it has registered itself when the consent panel starts.
  SceneObject& canvas = ui.ScreenCanvas();
  MainMenuUI& menu = canvas.AddComponent<MainMenuUI>();
  AudioSource& click = canvas.AddComponent<AudioSource>();
  menu.BtnClickClip.name = GameSounds::Get().buttonClick;
  menu.srcBtnClick = click;
  menu.Watch3DoBjectsCamera = previewCamera;
  menu.Music = music;
  if (content) {
    menu.storePageLink = content->storePageLink;
    menu.moreFunLink = content->moreFunLink;
    menu.rateLink = content->rateLink;
  }

  SceneObject& walletObject = runtime.CreateObject("Wallet");
  DeductionMoney& wallet = walletObject.AddComponent<DeductionMoney>();

  BuildMainPanel(ui, canvas, menu);
  MenuPages::BuildShop(ui, canvas, menu, wallet);
  MenuPages::BuildInventory(ui, canvas, menu, wallet);
  MenuPages::BuildTeamSelection(ui, canvas, menu);
  MenuPages::BuildDailyBonus(ui, canvas, menu);
  BuildMissions(ui, canvas, menu);
  BuildTopBar(ui, canvas, menu);

  // The track pad turns the gun model in the inventory; it has no look of its own.
  SceneObject& trackPad = ui.Object("GunTrackPad", canvas, {340, 80, 600, 280}, false);
  menu.GunTrackPad = trackPad;

  Button& settings = ui.Press("SettingButton", canvas, {1090, 8, 90, 48}, "Settings");
  settings.AddClick(menu, "SettingOn");
  menu.SettingButton = settings.Object();
  Button& info = ui.Press("iInfoButton", canvas, {1190, 8, 70, 48}, "Info");
  info.AddClick(menu, "PlaySound");
  info.AddClick(menu, "iInfoPanOn");
  menu.iInfoButton = info.Object();
  Button& back = ui.Press("BackBTForMainMenu", canvas, MenuParts::kPanelBack, "Back", false);
  back.AddClick(menu, "BacktoMainMenuPan1");
  menu.BackBTForMainMenu = back.Object();
  Button& back1 = ui.Press("BackBTForMainMenu1", canvas, MenuParts::kPanelBack, "Back");
  back1.AddClick(menu, "BacktoMainMenuPan1");
  menu.BackBTForMainMenu1 = back1.Object();

  BuildDialogs(ui, canvas, menu);
  BuildNotices(ui, canvas, menu);
  BuildConsent(ui, canvas, content ? content->privacyPolicyLink : std::string());
  AddDisplayRotators(menu);
  AddDailyReminder(runtime);
}

}  // namespace

// Ties the builder to the scene's name, the string by which the scene is asked for.
SP_SCENE("MainMenu", BuildMainMenu)

}  // namespace sp
