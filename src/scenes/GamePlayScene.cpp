// The mission scene "GamePlay": the 30 level groups laid out from content/levels.json, the
// player with the kit's weapons, the HUD with the eleven on-screen controls, and the pause,
// settings, customization, game-over and level-complete panels, all wired to the mission flow.
#include <array>
#include <string>
#include <vector>

#include "behaviours/KeyPressPaused.h"
#include "behaviours/PauseKey.h"
#include "behaviours/Ponit.h"
#include "behaviours/SceneMusic.h"
#include "kits/AimHelp.h"
#include "kits/EnemyAnimator.h"
#include "kits/EnemyDamage.h"
#include "kits/FadeAway.h"
#include "kits/FpsController.h"
#include "kits/GameSounds.h"
#include "kits/GamepadControls.h"
#include "kits/GrenadeWeapon.h"
#include "kits/Gun.h"
#include "kits/GunContent.h"
#include "kits/KeyboardControls.h"
#include "kits/PlayerHealth.h"
#include "kits/PlayerHud.h"
#include "kits/PropModels.h"
#include "kits/SoldierAI.h"
#include "kits/TouchLook.h"
#include "kits/ViewModel.h"
#include "kits/VirtualJoystick.h"
#include "kits/WeaponHolder.h"
#include "mission/EnemyLeft.h"
#include "mission/GameManager.h"
#include "mission/LevelCatalogue.h"
#include "mission/LevelGroup.h"
#include "mission/LevelManager.h"
#include "mission/RadarScreen.h"
#include "mission/ScoreScript.h"
#include "mission/Statistics.h"
#include "mission/gameover.h"
#include "platform/core/Log.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/media/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MapView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudControls.h"
#include "scenes/LevelBuilder.h"
#include "scenes/MissionReadouts.h"
#include "scenes/ObjectiveBuilder.h"
#include "scenes/PlayerSettingsPage.h"
#include "scenes/UiBuilder.h"
#include "selection/MissionContent.h"
#include "selection/MissionUI.h"

namespace sp {
namespace {

// The land is 600 across and centred on the origin, so from the middle its nearest edges lie at
// just this distance.
constexpr float kCameraFarClip = 300;

// The three copies of each mission figure: on the level-complete, game-over and pause panels.
struct StatDisplays {
  Text* points;
  Text* coins;
  Text* kills;
  Text* bullets;
  Text* grenades;
};

// Rows are 44 apart and numbers start 210 right of the captions. With left 440 and top 200, as on
// the game-over panel, the numbers span x 650 to 810 and the fifth row starts at y 200 + 4 * 44 =
// 376, well above the buttons at 540. The value labels carry the same five names on each panel, so
// a name alone does not identify one; callers use the returned pointers.
StatDisplays StatBlock(UiBuilder& ui, SceneObject& panel, float left, float top) {
  auto row = [&](int i, const std::string& caption, const std::string& name) -> Text* {
    const float y = top + 44.0f * static_cast<float>(i);
    ui.Label(name + "Caption", panel, {left, y, 200, 40}, caption, 26, "silver");
    return &ui.Label(name, panel, {left + 210, y, 160, 40}, "0", 26, "yellow");
  };
  StatDisplays d{};
  d.points = row(0, "Points", "Points");
  d.coins = row(1, "Coins", "Coins");
  d.kills = row(2, "Kills", "Kills");
  d.bullets = row(3, "Hits", "Hits");
  d.grenades = row(4, "Grenades", "Grenades");
  return d;
}

// --- the world ---

struct PlayerParts {
  SceneObject* root;
  Camera* camera;
  PlayerHealth* health;
  FpsController* body;
  WeaponHolder* weapons;
  KeyboardControls* keys;
  GamepadControls* pad;
  TouchLook* look;
  ViewModel* viewModel;
  // Empty when the gun tuning did not load, so check the size before indexing. The grenade below
  // does not depend on the tuning and is there in either case.
  std::vector<SceneObject*> guns;  // in GunContent::kSlots order
  SceneObject* grenade;
};

// The gun in the player's hands, with the flash and the glow at its muzzle.
ViewModel& BuildViewModel(Runtime& runtime, SceneObject& eyes, WeaponHolder& weapons) {
  SceneObject& held = runtime.CreateObject("HeldGun", &eyes);
  auto& view = held.AddComponent<ViewModel>();
  view.weapons = weapons;
  auto& model = held.AddComponent<MeshRenderer>();
  // The first gun's model until the holder hands over the gun in hand.
  const std::vector<GunContent::Stats>& guns = GunContent::Get().guns;
  model.mesh = guns.empty() ? meshes::Cube : guns.front().model;
  model.castShadows = false;
  model.size = {0.5f, 0.5f, 0.5f};
  view.model = model;
  held.SetLocalPosition(view.hip);
  SceneObject& muzzle = runtime.CreateObject("Muzzle", &held);
  muzzle.SetLocalPosition({0, 0.025f, 0.36f});
  SceneObject& flash = runtime.CreateObject("MuzzleFlash", &muzzle);
  auto& glow = flash.AddComponent<MeshRenderer>();
  glow.mesh =
      PropModels::Get().muzzleFlash;  // a star of flames round a hot core, a cone of fire ahead
  glow.color = "#ffd27ae0";
  glow.emissive = true;
  glow.castShadows = false;
  glow.size = {0.6f, 0.6f, 0.6f};
  flash.SetActive(false);
  view.flash = flash;
  SceneObject& glowAhead = runtime.CreateObject("MuzzleGlow", &muzzle);
  glowAhead.SetLocalPosition({0, 0, 0.5f});  // lights the ground ahead more than the gun
  auto& light = glowAhead.AddComponent<Light>();
  light.type = LightType::Point;
  light.color = "#ffb25a";
  light.intensity = 0;
  light.range = 6;
  view.flashLight = light;
  return view;
}

PlayerParts BuildPlayer(Runtime& runtime) {
  PlayerParts p{};
  SceneObject& player = runtime.CreateObject("Player");
  player.SetTag("Player");
  p.root = &player;
  auto& capsule = player.AddComponent<CharacterController>();
  capsule.radius = LevelBuilder::kCapsuleRadius;
  capsule.height = LevelBuilder::kCapsuleHeight;
  auto& shape = player.AddComponent<SphereCollider>();
  shape.radius = LevelBuilder::kBodyRadius;
  shape.center = {0, LevelBuilder::kBodyHeight, 0};

  SceneObject& eyes = runtime.CreateObject("MainCamera", &player);
  eyes.SetLocalPosition({0, 1.5f, 0});
  p.camera = &eyes.AddComponent<Camera>();
  p.camera->farClipPlane = kCameraFarClip;
  SceneObject& hand = runtime.CreateObject("Hand", &eyes);
  hand.SetLocalPosition({0.3f, -0.3f, 0.6f});

  p.body = &player.AddComponent<FpsController>();
  p.body->eyes = eyes;
  p.health = &player.AddComponent<PlayerHealth>();
  p.weapons = &player.AddComponent<WeaponHolder>();
  p.weapons->aim = *p.camera;

  p.viewModel = &BuildViewModel(runtime, eyes, *p.weapons);
  SceneObject& muzzle = *eyes.FindChild("HeldGun/Muzzle");
  auto& keys = player.AddComponent<KeyboardControls>();
  keys.body = *p.body;
  keys.weapons = *p.weapons;
  keys.health = *p.health;
  p.keys = &keys;
  auto& aimHelp = player.AddComponent<AimHelp>();
  aimHelp.weapons = *p.weapons;
  p.look = &player.AddComponent<TouchLook>();
  p.look->aimHelp = aimHelp;
  p.pad = &player.AddComponent<GamepadControls>();
  p.pad->body = *p.body;
  p.pad->weapons = *p.weapons;

  SceneObject& arsenal = runtime.CreateObject("Weapons", &player);
  const std::vector<GunContent::Stats>& tuning = GunContent::Get().guns;
  if (tuning.empty())
    runtime.GetLog().Write(std::string("GamePlay: ") + GunContent::kFile +
                           " is not loaded; the player has no guns");
  for (std::size_t i = 0; i < tuning.size(); ++i) {
    const std::string name(GunContent::kSlots[i].name);
    const GunContent::Stats& stats = tuning[i];
    SceneObject& object = runtime.CreateObject(name, &arsenal);
    auto& gun = object.AddComponent<Gun>();
    gun.weaponName = name;
    gun.owned = !GunContent::kSlots[i].ownedKey;
    gun.magazineSize = stats.magazine;
    gun.ammo = stats.magazine;
    gun.spareAmmo = stats.spare;
    gun.damage = stats.damage;
    gun.range = stats.range;
    gun.fireInterval = stats.fireInterval;
    gun.reloadTime = stats.reloadTime;
    gun.zoomFieldOfView = stats.zoomFieldOfView;
    gun.fireSound = AudioClip{stats.sound};
    gun.model = stats.model;
    gun.muzzle = muzzle;
    p.weapons->guns.push_back(gun);
    p.guns.push_back(&object);
  }
  SceneObject& grenadeObject = runtime.CreateObject("Grenade", &arsenal);
  auto& grenade = grenadeObject.AddComponent<GrenadeWeapon>();
  grenade.weaponName = "Grenade";
  grenade.owned = true;
  grenade.hand = hand;
  p.weapons->grenade = grenade;
  p.grenade = &grenadeObject;
  return p;
}

// The level points (today the player's start of each level) carry the point marker.
void MarkLevelPoints(const LevelManager& levelManager) {
  // Works on playerSpawns, so it has to run after the spawn points are added. An empty handle is
  // skipped.
  for (const Handle<SceneObject>& spawn : levelManager.playerSpawns)
    if (SceneObject* point = spawn.Get()) point->AddComponent<Ponit>();
}

// The keyboard's time-scale keys: 7 stops, 8 and 9 slow down, 0 is normal speed.
void AddTimeScaleKeys(Runtime& runtime) {
  runtime.CreateObject("TimeScaleKeys").AddComponent<KeyPressPaused>();
}

// --- the controllers and the world ---

// The mission's controllers, which the rest of the scene refers to.
struct Controllers {
  GameManager* game;
  LevelManager* levelManager;
  Statistics* statistics;
  ScoreScript* score;
};

Controllers BuildControllers(Runtime& runtime) {
  Controllers c{};
  c.game = &runtime.CreateObject("GameManager").AddComponent<GameManager>();
  c.levelManager = &runtime.CreateObject("LevelManager").AddComponent<LevelManager>();
  c.game->levelManager = *c.levelManager;
  c.statistics = &runtime.CreateObject("Statistics").AddComponent<Statistics>();
  c.score = &runtime.CreateObject("ScoreScript").AddComponent<ScoreScript>();
  return c;
}

// The land round the levels (each level brings its own ground, a little above it) and the sun.
void BuildLandAndSun(Runtime& runtime) {
  SceneObject& land = runtime.CreateObject("Land");
  land.SetLocalPosition({0, -0.55f, 0});
  land.AddComponent<BoxCollider>().size = {600, 1, 600};
  auto& soil = land.AddComponent<MeshRenderer>();
  soil.size = {600, 1, 600};
  soil.color = "#5f6b49";
  soil.castShadows = false;
  SceneObject& sun = runtime.CreateObject("Sun");
  sun.SetLocalEulerAngles({50, -35, 0});
  auto& sunlight = sun.AddComponent<Light>();
  sunlight.color = "#fff4e0";
  sunlight.shadows = true;
}

// The player, whom the level manager places at the spawn point of the level it picks, and the
// guns the mission hands over once bought.
PlayerParts BuildMissionPlayer(Runtime& runtime, const Controllers& c,
                               const std::vector<LevelData>& levels) {
  PlayerParts player = BuildPlayer(runtime);
  LevelManager& levelManager = *c.levelManager;
  levelManager.Player = *player.root;
  levelManager.respawnPlayer = true;
  levelManager.cam = *player.camera;
  GameManager& game = *c.game;
  if (player.guns.size() == GunContent::kSlots.size()) {
    game.PistolGun = *player.guns[2];
    game.M416Gun = *player.guns[3];
    game.Mp5Gun = *player.guns[4];
    game.SniperGun = *player.guns[5];
  }
  game.Grenade = *player.grenade;

  SceneObject& spawns = runtime.CreateObject("PlayerSpawns");
  for (const LevelData& level : levels) {
    SceneObject& spawn = runtime.CreateObject("Spawn" + std::to_string(level.number), &spawns);
    spawn.SetLocalPosition(level.spawnPosition);
    spawn.SetLocalEulerAngles(level.spawnRotation);
    levelManager.playerSpawns.push_back(spawn);
  }
  return player;
}

void BuildMusic(Runtime& runtime, GameManager& game) {
  SceneObject& music = runtime.CreateObject("Music");
  auto& musicSource = music.AddComponent<AudioSource>();
  musicSource.clip = AudioClip{GameSounds::Get().missionMusic};
  musicSource.loop = true;
  music.AddComponent<SceneMusic>();
  game.Music = music;
}

// --- the HUD: a compact bar along the top, the controls as see-through round icons, and the
// kit's crosshair and feedback over the view ---

// What of the HUD the rest of the scene works with.
struct HudParts {
  SceneObject* panel;
  PlayerHud* feedback;
  Text* enemyCounter;
  Text* timer;
  Text* subtitle;
  RadarScreen* radar;
  PauseKey* escape;
};

// The scope, the crosshair and the hit and kill markers over the view.
void BuildSights(UiBuilder& ui, SceneObject& hud, PlayerHud& feedback, ViewModel& viewModel) {
  SceneObject& scope = ui.Overlay("Scope", hud, {0, 0, 1280, 720}, "scope", "white", false);
  viewModel.scope = scope;
  SceneObject& crosshair = ui.Overlay("Crosshair", hud, {612, 332, 56, 56}, "crosshair");
  feedback.crosshair = crosshair;
  feedback.hitMarker =
      ui.Overlay("HitMarker", hud, {615, 335, 50, 50}, "hit marker", "white", false);
  feedback.killMarker =
      ui.Overlay("KillMarker", hud, {600, 320, 80, 80}, "kill marker", "white", false);
}

// The bar along the top: health, health packs, the enemies left, coins, pause and settings, and
// under it the level skip and the ammunition. Escape on the canvas works the pause button.
void BuildTopBar(UiBuilder& ui, SceneObject& canvas, SceneObject& hud, const PlayerParts& player,
                 const Controllers& c, HudParts& parts) {
  GameManager& game = *c.game;
  ui.Panel("TopBar", hud, {0, 0, 1280, 52}, "#0a0e1478");
  ui.Panel("HealthBarBack", hud, {20, 15, 240, 22}, "darkred");
  SceneObject& healthFill = ui.Panel("HealthBar", hud, {20, 15, 240, 22}, "green");
  player.health->healthBar = healthFill;
  player.health->healthBarWidth = 240;
  player.health->healthText = ui.Label("HealthText", hud, {266, 10, 70, 32}, "100", 24);
  ui.Icon("HealthPackButton", hud, {340, 4, 44, 44}, "health pack control", "")
      .AddClick(*player.health, "UseHealthPack");
  player.health->healthPackText = ui.Label("HealthPackCount", hud, {386, 10, 40, 32}, "0", 24);
  parts.enemyCounter = &ui.Label("EnemiesLeft", hud, {560, 6, 160, 40}, "0/0", 30, "orange");
  ui.Label("CoinCaption", hud, {860, 12, 80, 30}, "Coins", 22, "yellow");
  c.score->textScore = ui.Label("CoinText", hud, {940, 10, 160, 32}, "0", 24, "yellow");
  Button& pauseIcon = ui.Icon("PauseButton", hud, {1222, 4, 44, 44}, "pause control", "");
  pauseIcon.AddClick(game, "btn_pause");
  parts.escape = &canvas.AddComponent<PauseKey>();
  parts.escape->pauseButton = pauseIcon;
  // Settings straight from the HUD keep it shown, so the controls can be rearranged over it.
  ui.Icon("SettingsButton", hud, {1172, 4, 44, 44}, "settings control", "")
      .AddClick(game, "SettingOn");
  // A watched video completes the level.
  ui.Press("SkipLevelButton", hud, {1110, 100, 150, 46}, "SKIP LEVEL").AddClick(game, "LevelSkip");
  player.weapons->ammoText = ui.Label("AmmoText", hud, {960, 58, 300, 32}, "", 24);
}

// The level's briefing, up when the mission starts, under the coin awards and below the level's
// banner; "i" brings it back.
void BuildBriefing(UiBuilder& ui, SceneObject& hud) {
  SceneObject& briefingHolder = ui.GetRuntime().CreateObject("MissionUI", &hud);
  auto& briefing = briefingHolder.AddComponent<MissionUI>();
  briefing.missions = MissionContent::Get().BriefingTexts();
  SceneObject& briefingPanel =
      ui.Panel("BriefingPanel", briefingHolder, {390, 166, 500, 230}, "#1b2430d8");
  briefing.panelMission = briefingPanel;
  ui.Label("BriefingTitle", briefingPanel, {410, 172, 460, 36}, "BRIEFING", 26, "orange");
  briefing.txtMission = ui.Label("BriefingText", briefingPanel, {410, 210, 460, 130}, "", 22);
  ui.Press("CloseBriefing", briefingPanel, {590, 346, 100, 40}, "OK")
      .AddClick(briefing, "btnCloseBriefing");
  ui.Press("BriefingButton", hud, {440, 16, 60, 44}, "i").AddClick(briefing, "btnOpenBriefing");
}

// The three award texts of a kill, one of which the coin award shows.
void BuildCoinAwards(UiBuilder& ui, SceneObject& hud, ScoreScript& score) {
  for (int i = 0; i < 3; ++i) {
    static constexpr const char* kAwards[] = {"+ COINS", "BONUS COINS", "COINS EARNED"};
    SceneObject& award = ui.Label("CoinAward" + std::to_string(i + 1), hud, {490, 90, 300, 50},
                                  kAwards[i], 28, "yellow")
                             .Object();
    award.AddComponent<FadeAway>();
    award.SetActive(false);
    score.scoreobjects.push_back(award);
  }
}

// The radar under the health pack; tapping it is the last step of the level-1 tutorial.
RadarScreen& BuildRadar(UiBuilder& ui, SceneObject& hud, const PlayerParts& player) {
  Button& radarButton = ui.Press("Minimap", hud, {20, 140, 130, 130}, "");
  radarButton.Object().GetComponent<Image>()->color = "#0c1c12c8";
  auto& radar = radarButton.Object().AddComponent<RadarScreen>();
  radar.player = *player.root;
  // Under the radar's dots, the level seen from above, turning with the player as they do.
  SceneObject& terrain = ui.Object("RadarMap", radarButton.Object(), {20, 140, 130, 130});
  auto& map = terrain.AddComponent<MapView>();
  map.follow = *player.root;
  map.metresAcross = 2 * radar.range;
  ui.Panel("PlayerMark", radarButton.Object(), {81, 201, 8, 8}, "white");
  return radar;
}

// The eleven on-screen controls, each bound to what it works: the weapons, the body, the stick.
void BuildLiveControls(UiBuilder& ui, SceneObject& hud, const PlayerParts& player,
                       PlayerHud& feedback, GameManager& game) {
  for (Button* control : HudControls::BuildLive(ui, hud)) {
    SceneObject& object = control->Object();
    const std::string& name = object.Name();
    if (name == "Fire" || name == "Zoom" || name == "GunChange" || name == "GunPickup" ||
        name == "GunDrop" || name == "Reload" || name == "Gernade")
      control->AddClick(*player.weapons, name);
    else if (name == "Jump" || name == "Run" || name == "Crouch")
      control->AddClick(*player.body, name);
    if (name == "Gernade") {
      // The grenades left, on the control's upper right, so the count goes wherever the
      // player moves the control.
      const UiRect& r = *object.rect;
      game.TotalGrenadeLeft =
          ui.Label("GrenadeCount", object, {r.CenterX() + 24, r.y - 6, 48, 32}, "0", 26);
    }
    if (name == "Fire") player.weapons->fireControl = object;
    if (name == "Run") feedback.runControl = *object.GetComponent<Image>();
    if (name == "Crouch") feedback.crouchControl = *object.GetComponent<Image>();
    if (name == "Movement") {
      player.keys->moveControl = object;
      player.pad->moveControl = object;
      auto& stick = object.AddComponent<VirtualJoystick>();
      const UiRect& r = *object.rect;
      stick.knob =
          ui.Overlay("Knob", object, {r.CenterX() - 45, r.CenterY() - 45, 90, 90}, "stick knob");
    }
  }
}

// The red edges of a hurt, the arc towards who hurt the player, and the low-health warning.
void BuildDamageFeedback(UiBuilder& ui, SceneObject& hud, PlayerHud& feedback) {
  SceneObject& flash =
      ui.Overlay("DamageFlash", hud, {0, 0, 1280, 720}, "damage flash", "#dc141400");
  feedback.damageFlash = *flash.GetComponent<Image>();
  feedback.damageArc =
      ui.Overlay("DamageArc", hud, {440, 160, 400, 400}, "damage arc", "#ff281ee6", false);
  SceneObject& warning =
      ui.Label("LowHealth", hud, {440, 140, 400, 40}, "LOW HEALTH", 30, "#ff5040").Object();
  warning.SetActive(false);
  feedback.lowHealth = warning;
}

HudParts BuildHud(UiBuilder& ui, SceneObject& canvas, const PlayerParts& player,
                  const Controllers& c) {
  HudParts parts{};
  SceneObject& hud = ui.Object("GamePlayPanel", canvas, {0, 0, 1280, 720});
  parts.panel = &hud;
  c.game->pnGamePlay = hud;
  player.look->pointerLookPanel = hud;
  auto& feedback = hud.AddComponent<PlayerHud>();
  parts.feedback = &feedback;
  feedback.body = *player.body;
  feedback.weapons = *player.weapons;
  feedback.health = *player.health;
  BuildSights(ui, hud, feedback, *player.viewModel);
  BuildTopBar(ui, canvas, hud, player, c, parts);
  BuildBriefing(ui, hud);
  BuildCoinAwards(ui, hud, *c.score);
  // The countdown of the timed missions, under the enemy count, and the line of the radio voices.
  SceneObject& countdown = ui.Panel("TimerPanel", hud, {590, 56, 100, 40}, "#0a0e14a0", false);
  parts.timer = &ui.Label("TimerText", countdown, {590, 56, 100, 40}, "", 30, "white");
  parts.subtitle = &ui.Label("Subtitle", hud, {300, 540, 680, 56}, "", 22, "white");
  parts.subtitle->Object().SetActive(false);
  parts.radar = &BuildRadar(ui, hud, player);
  BuildLiveControls(ui, hud, player, feedback, *c.game);
  BuildDamageFeedback(ui, hud, feedback);
  return parts;
}

// --- the panels over the mission ---

StatDisplays BuildPause(UiBuilder& ui, SceneObject& canvas, GameManager& game, PauseKey& escape) {
  SceneObject& pause = ui.Panel("PausePanel", canvas, {340, 100, 600, 520}, "black", false);
  game.pnPause = pause;
  ui.Label("PauseTitle", pause, {340, 110, 600, 60}, "PAUSED", 44);
  Button& resume = ui.Press("ResumeButton", pause, {380, 190, 240, 60}, "RESUME");
  resume.AddClick(game, "btn_resume");
  escape.resumeButton = resume;
  ui.Press("SettingsButton", pause, {380, 270, 240, 60}, "SETTINGS").AddClick(game, "SettingOn");
  ui.Press("ReplayButton", pause, {380, 350, 240, 60}, "RESTART").AddClick(game, "btn_Replay");
  ui.Press("MainMenuButton", pause, {380, 430, 240, 60}, "MAIN MENU")
      .AddClick(game, "btn_MainMenu");
  return StatBlock(ui, pause, 610, 200);
}

StatDisplays BuildGameOver(UiBuilder& ui, SceneObject& canvas, GameManager& game) {
  SceneObject& lost = ui.Panel("GameOverPanel", canvas, {240, 80, 800, 560}, "black", false);
  game.pnGameOver = lost;
  ui.Label("GameOverTitle", lost, {240, 100, 800, 70}, "MISSION FAILED", 52, "red");
  StatDisplays onLost = StatBlock(ui, lost, 440, 200);
  ui.Press("ReplayButton", lost, {360, 540, 240, 70}, "RETRY").AddClick(game, "btn_Replay");
  ui.Press("MainMenuButton", lost, {680, 540, 240, 70}, "MAIN MENU").AddClick(game, "btn_MainMenu");
  return onLost;
}

StatDisplays BuildLevelComplete(UiBuilder& ui, SceneObject& canvas, GameManager& game) {
  SceneObject& won = ui.Panel("LevelCompletePanel", canvas, {240, 80, 800, 560}, "black", false);
  game.pnLevelComplete = won;
  game.levelComp =
      ui.Label("LevelCompleteTitle", won, {240, 100, 800, 70}, "LEVEL COMPLETE", 52, "lime")
          .Object();
  Text& gameComplete =
      ui.Label("GameCompleteTitle", won, {240, 100, 800, 70}, "ALL MISSIONS COMPLETE", 52, "gold");
  gameComplete.Object().SetActive(false);
  game.GameComp = gameComplete.Object();
  StatDisplays onWon = StatBlock(ui, won, 440, 200);
  Button& next = ui.Press("NextButton", won, {720, 540, 220, 70}, "NEXT");
  next.AddClick(game, "btn_Next");
  game.nextButton = next.Object();
  ui.Press("ReplayButton", won, {340, 540, 180, 70}, "REPLAY").AddClick(game, "btn_Replay");
  ui.Press("MainMenuButton", won, {530, 540, 180, 70}, "MENU").AddClick(game, "btn_MainMenu");
  return onWon;
}

// The statistics show each figure three times: on the won, the lost and the pause panel.
void WireStatistics(Statistics& statistics, const StatDisplays& onWon, const StatDisplays& onLost,
                    const StatDisplays& onPause) {
  statistics.LevellScore = *onWon.points;
  statistics.LevellScore1 = *onLost.points;
  statistics.LevellScore2 = *onPause.points;
  statistics.scores = *onWon.coins;
  statistics.scores1 = *onLost.coins;
  statistics.scores2 = *onPause.coins;
  statistics.KilledEnemies = *onWon.kills;
  statistics.KilledEnemies1 = *onLost.kills;
  statistics.KilledEnemies2 = *onPause.kills;
  statistics.BulletCount1 = *onWon.bullets;
  statistics.BulletCount2 = *onLost.bullets;
  statistics.BulletCount3 = *onPause.bullets;
  statistics.GrenadeCount1 = *onWon.grenades;
  statistics.GrenadeCount2 = *onLost.grenades;
  statistics.GrenadeCount3 = *onPause.grenades;
}

// Settings and control customization.
void BuildSettings(UiBuilder& ui, SceneObject& canvas, GameManager& game) {
  // The sound buttons are wide enough for the mark of the one in effect beside their words.
  SceneObject& settings = ui.Panel("SettingPanel", canvas, {340, 140, 600, 440}, "dimgray", false);
  game.settingPanel = settings;
  ui.Label("SettingTitle", settings, {340, 150, 600, 60}, "SETTINGS", 40);
  ui.Press("SoundOnButton", settings, {360, 230, 270, 60}, "SOUND ON").AddClick(game, "SoundOn");
  ui.Press("SoundOffButton", settings, {650, 230, 270, 60}, "SOUND OFF").AddClick(game, "SoundOff");
  ui.MarkButton(settings, "SoundOnButton", game.Music);
  ui.MarkButton(settings, "SoundOffButton", game.Music, true);
  ui.Press("CustomizeButton", settings, {360, 320, 560, 60}, "CUSTOMIZE CONTROLS")
      .AddClick(game, "CustomizationOn");
  PlayerSettingsPage::Build(ui, canvas, settings, {360, 400, 560, 60}, "OPTIONS");
  ui.Press("BackButton", settings, {360, 480, 560, 60}, "BACK").AddClick(game, "SetingBack");

  // See-through, so the live HUD shows under the copies and follows each drag.
  SceneObject& customization =
      ui.Panel("CustomizationPanel", canvas, {0, 0, 1280, 720}, "#000000a0", false);
  game.customizationPanel = customization;
  ui.Label("CustomizationTitle", customization, {340, 20, 600, 50}, "DRAG THE CONTROLS", 36);
  HudControls::BuildEditors(ui, customization);
  ui.Press("SaveButton", customization, {540, 80, 200, 60}, "SAVE")
      .AddClick(game, "CustomizationSave");
  PlayerSettingsPage::AddDefaultLayoutButton(ui, customization, {760, 80, 240, 60});
}

// The level skip's no-internet notice.
void BuildSkipNotice(UiBuilder& ui, SceneObject& canvas, GameManager& game) {
  SceneObject& notice = ui.Panel("AdsNotAvailable", canvas, {390, 260, 500, 200}, "dimgray", false);
  game.AdsNotAvailable = notice;
  ui.Label("AdsNotAvailableText", notice, {410, 280, 460, 90},
           "No internet connection. Please try again later.", 28);
  ui.Press("CloseButton", notice, {540, 385, 200, 56}, "OK").AddClick(game, "AdsNotAvai");
}

// The levels, last: every group is inactive until the level manager picks one, and only then are
// its objects built.
void BuildLevels(Runtime& runtime, LevelManager& levelManager, const std::vector<LevelData>& levels,
                 Text& enemyCounter, const ObjectiveBuilder::Hud& objectiveHud) {
  SceneObject& levelsRoot = runtime.CreateObject("Levels");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    SceneObject& group = LevelBuilder::Group(runtime, levelsRoot, levels[i]);
    group.GetComponent<LevelGroup>()->fill = [&runtime, i, counter = Handle<Text>(enemyCounter),
                                              objectiveHud](SceneObject& into) {
      // The levels as they are now: a test may have put others in since the scene was built.
      const std::vector<LevelData>& now = LevelCatalogue::Levels();
      if (i >= now.size() || !counter) {
        runtime.GetLog().Write("GamePlay: level group " + into.Name() + " has nothing to build");
        return;
      }
      UiBuilder ui(runtime);
      LevelBuilder::Fill(ui, into, now[i], *counter, objectiveHud);
    };
    levelManager.Levels.push_back(group);
  }
}

void BuildGamePlay(Runtime& runtime) {
  const std::vector<LevelData>& levels = LevelCatalogue::Levels();
  // The mission's own look: clear air, unless the level manager picks a level of the second mode.
  runtime.Render() = RenderSettings{};
  if (levels.empty())
    runtime.GetLog().Write("GamePlay: no levels were read from content/" +
                           std::string(LevelCatalogue::kFileName));

  const Controllers c = BuildControllers(runtime);
  GameManager& game = *c.game;
  BuildLandAndSun(runtime);
  PlayerParts player = BuildMissionPlayer(runtime, c, levels);
  BuildMusic(runtime, game);

  UiBuilder ui(runtime);
  SceneObject& canvas = ui.ScreenCanvas();
  const HudParts hud = BuildHud(ui, canvas, player, c);
  const StatDisplays onPause = BuildPause(ui, canvas, game, *hud.escape);
  // The bomb's kill, under the game-over panel.
  SceneObject& blood = ui.Panel("BloodOverlay", canvas, {0, 0, 1280, 720}, "#8a0000a0", false);
  const StatDisplays onLost = BuildGameOver(ui, canvas, game);
  MissionReadouts::Build(ui, game, *hud.radar, *player.root, *player.camera);
  const StatDisplays onWon = BuildLevelComplete(ui, canvas, game);
  WireStatistics(*c.statistics, onWon, onLost, onPause);
  BuildSettings(ui, canvas, game);
  BuildSkipNotice(ui, canvas, game);

  const ObjectiveBuilder::Hud objectiveHud{hud.panel, hud.timer, &blood, hud.subtitle, player.root};
  BuildLevels(runtime, *c.levelManager, levels, *hud.enemyCounter, objectiveHud);
  MarkLevelPoints(*c.levelManager);
  AddTimeScaleKeys(runtime);
}

}  // namespace

// Registers the builder under the name by which the scene is requested, so the text must match the
// one used to load it.
SP_SCENE("GamePlay", BuildGamePlay)

}  // namespace sp
