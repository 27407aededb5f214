#include "scenes/ObjectiveBuilder.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "behaviours/WheelMover.h"
#include "kits/FpsController.h"
#include "kits/PropModels.h"
#include "kits/SoldierAI.h"
#include "kits/SoldierTuning.h"
#include "mission/CueContent.h"
#include "mission/PlayVoice.h"
#include "mission/Tutorial.h"
#include "mission/VoiceLine.h"
#include "mission/objectives/CarDriver.h"
#include "mission/objectives/MissionAI.h"
#include "mission/objectives/ObjectiveTrigger.h"
#include "mission/objectives/PlayerFollower.h"
#include "mission/textoffscript.h"
#include "mission/textscript.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/Poses.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace sp {
namespace {

constexpr float kDegrees = 57.2957795f;

MeshRenderer& Look(SceneObject& object, const std::string& mesh, const std::string& colour,
                   Vec3 size, Vec3 center = {}) {
  auto& look = object.AddComponent<MeshRenderer>();
  look.mesh = mesh;
  look.color = colour;
  look.size = size;
  look.center = center;
  return look;
}

SceneObject& Part(Runtime& runtime, const std::string& name, SceneObject& parent, Vec3 at,
                  Vec3 angles = {}) {
  SceneObject& part = runtime.CreateObject(name, &parent);
  part.SetLocalPosition(at);
  part.SetLocalEulerAngles(angles);
  return part;
}

// A trigger box on the ground at its object that gives the objective its signal.
void AddObjectiveTrigger(SceneObject& object, MissionAI& objective, Vec3 size) {
  auto& box = object.AddComponent<BoxCollider>();
  box.size = size;
  box.center = {0, size.y / 2, 0};
  box.isTrigger = true;
  object.AddComponent<ObjectiveTrigger>().objective = objective;
}

float HeadingTowards(const Vec3& from, const Vec3& to) {
  return std::atan2(to.x - from.x, to.z - from.z) * kDegrees;
}

// The getaway car: a trigger around it to reach, its driver, and four wheels that turn about
// their own Z axis (the axle) while it drives.
void BuildCar(Runtime& runtime, SceneObject& group, const ObjectiveSetup::Car& car,
              MissionAI& objective) {
  const Vec3 start = car.route.front();
  SceneObject& body =
      Part(runtime, "SpecialCar", group, start, {0, HeadingTowards(start, car.route[1]), 0});
  Look(body, PropModels::Get().objectiveCar, "#b8322a", {1, 1, 1});
  AddObjectiveTrigger(body, objective, {2.6f, 2, 4.8f});
  objective.carSpecialCollider = *body.GetComponent<BoxCollider>();
  auto& driver = body.AddComponent<CarDriver>();
  driver.route.assign(car.route.begin() + 1, car.route.end());
  driver.speed = car.speed;
  int n = 0;
  for (float x : {-0.82f, 0.82f}) {
    for (float z : {1.35f, -1.35f}) {
      SceneObject& wheel =
          Part(runtime, "Wheel" + std::to_string(++n), body, {x, 0.36f, z}, {0, 90, 0});
      auto& spin = wheel.AddComponent<WheelMover>();
      spin.Z = true;
      spin.SetEnabled(false);
      driver.wheels.push_back(spin);
      Look(Part(runtime, "Tyre", wheel, {}, {90, 0, 0}), meshes::Cylinder, "#1e1e1e",
           {0.74f, 0.28f, 0.74f});
      // A spoke across the hub, so the turning shows.
      Look(Part(runtime, "Spoke", wheel, {}), meshes::Cube, "#c8c8c8", {0.5f, 0.08f, 0.3f});
    }
  }
}

// The point to reach in the timed mission: a tall green flare that shows from afar.
void BuildGoal(Runtime& runtime, SceneObject& group, const Vec3& at, MissionAI& objective) {
  SceneObject& goal = Part(runtime, "Goal", group, at);
  AddObjectiveTrigger(goal, objective, {4, 4, 4});
  auto& flare = Look(Part(runtime, "Flare", goal, {}), meshes::Cylinder, "#40ff6080",
                     {0.8f, 24, 0.8f}, {0, 12, 0});
  flare.emissive = true;
  flare.castShadows = false;
  auto& pad = Look(Part(runtime, "Pad", goal, {}), meshes::Cylinder, "#40ff60a0", {4, 0.05f, 4},
                   {0, 0.03f, 0});
  pad.emissive = true;
  pad.castShadows = false;
  auto& light = goal.AddComponent<Light>();
  light.type = LightType::Point;
  light.color = "#60ff80";
  light.intensity = 2;
  light.range = 12;
}

// Where the bomb goes, the bomb shown there until it is placed, and a watch post beside it whose
// parts the blast brings down.
void BuildBombSite(Runtime& runtime, SceneObject& group, const Vec3& at, MissionAI& objective) {
  SceneObject& place = Part(runtime, MissionAI::kBombPlace, group, at);
  AddObjectiveTrigger(place, objective, {2.4f, 3, 2.4f});
  auto& ring = Look(Part(runtime, "Mark", place, {}), meshes::Cylinder, "#ff303090",
                    {2.4f, 0.04f, 2.4f}, {0, 0.02f, 0});
  ring.emissive = true;
  ring.castShadows = false;
  SceneObject& shown = Part(runtime, MissionAI::kBombShown, group, at);
  auto& ghost = Look(shown, meshes::Cube, "#ffb03090", {0.5f, 0.28f, 0.34f}, {0, 0.6f, 0});
  ghost.emissive = true;
  ghost.castShadows = false;

  SceneObject& post = Part(runtime, "Debris", group, at + Vec3(3, 0, 2));
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f})
      Look(Part(runtime, "Post", post, {x, 0, z}), meshes::Cube, "#6b4f33", {0.2f, 4.4f, 0.2f},
           {0, 2.2f, 0});
  Look(Part(runtime, "Floor", post, {0, 2.5f, 0}), meshes::Cube, "#7a5b3a", {2.4f, 0.15f, 2.4f});
  Look(Part(runtime, "Crate1", post, {-0.5f, 2.6f, 0.3f}), PropModels::Get().objectiveCrate,
       "white", {0.8f, 0.8f, 0.8f});
  Look(Part(runtime, "Crate2", post, {0.5f, 2.6f, -0.4f}, {0, 25, 0}),
       PropModels::Get().objectiveCrate, "white", {0.7f, 0.7f, 0.7f});
  Look(Part(runtime, "Roof", post, {0, 4.4f, 0}), meshes::Cube, "#5a4630", {2.8f, 0.12f, 2.8f});
  objective.explosionObjects = post;
  objective.timeBomb = ObjectiveBuilder::kTimeBombTemplate;
  objective.explosion = ObjectiveBuilder::kExplosionTemplate;
}

// The companion, in blue, with a green mark over his head.
void BuildFollower(Runtime& runtime, SceneObject& group, const ObjectiveSetup::Follower& data,
                   const LevelData& level, SceneObject* player) {
  SceneObject& mate = Part(runtime, "Companion", group, data.position,
                           {0, HeadingTowards(data.position, level.spawnPosition), 0});
  Look(mate, SoldierTuning::Get().model.c_str(), "#3d5a80", {1, 1, 1});
  mate.AddComponent<CharacterController>();
  auto& follower = mate.AddComponent<PlayerFollower>();
  follower.maxForwardSpeed = 0.35f;
  follower.gravity = 9.81f;
  follower.Idle = poses::Idle;
  follower.Walk = poses::Walk;
  follower.targetPlayer = player;
  follower.followRange = data.followRange;
  auto& mark = Look(Part(runtime, "FriendMark", mate, {0, 2.2f, 0}), meshes::Sphere, "#50ff70",
                    {0.18f, 0.18f, 0.18f});
  mark.emissive = true;
  mark.castShadows = false;
}

// Every soldier's death is one completion signal of a kill mission.
void CountKills(SceneObject& group, MissionAI& objective) {
  for (SceneObject* child : group.Children())
    if (auto* soldier = child->GetComponent<SoldierAI>())
      soldier->onDeath.push_back({Handle<Component>(&objective), "MissionDone", {}});
}

// The level's own screen texts, drawn under the mission's panels.
SceneObject& LevelCanvas(UiBuilder& ui, SceneObject& group) {
  SceneObject& canvas = ui.Object("LevelCanvas", group, {0, 0, 1280, 720});
  canvas.AddComponent<Canvas>().sortingOrder = -1;
  return canvas;
}

// The tutorial's messages and what moves it on: the kit's first walk and first look, then the
// HUD's controls, in the order of its steps.
void BuildTutorial(UiBuilder& ui, SceneObject& group, SceneObject& canvas,
                   const ObjectiveBuilder::Hud& hud) {
  Runtime& runtime = ui.GetRuntime();
  SceneObject& holder = runtime.CreateObject("Tutorial", &group);
  auto& tutorial = holder.AddComponent<Tutorial>();
  const std::vector<std::string>& texts = CueContent::Get().tutorial;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SceneObject& message = ui.Panel("TutorialMessage" + std::to_string(i + 1), canvas,
                                    {340, 470, 600, 56}, "#10202cd0", false);
    ui.Label("Text", message, {350, 474, 580, 48}, texts[i], 24, "white");
    tutorial.tutorials.push_back(message);
  }
  if (hud.player)
    if (auto* body = hud.player->GetComponent<FpsController>()) {
      body->onMove.push_back({Handle<Component>(&tutorial), "CharacterMove", {}});
      body->onLook.push_back({Handle<Component>(&tutorial), "CharacterRotate", {}});
    }
  const std::pair<const char*, const char*> controls[] = {{"GunPickup", "PickUpCar"},
                                                          {"Zoom", "GunAimSet"},
                                                          {"Fire", "ShootFire"},
                                                          {"HealthPackButton", "PlayerHealth"},
                                                          {"BriefingButton", "MissionHelp"},
                                                          {"Reload", "MissionKey"},
                                                          {"Minimap", "Radar"}};
  for (const auto& [control, step] : controls) {
    SceneObject* object = hud.panel ? hud.panel->FindChild(control) : nullptr;
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (button)
      button->AddClick(tutorial, step);
    else
      runtime.GetLog().Write(std::string("GamePlay: the tutorial's step ") + step +
                             " has no HUD control " + control);
  }
}

// The level's radio: each voice object speaks its line when the chain switches it on.
void BuildVoices(Runtime& runtime, SceneObject& group,
                 const std::vector<CueContent::VoiceCue>& cues, Text* subtitle) {
  SceneObject& radio = runtime.CreateObject("Radio", &group);
  auto& voice = radio.AddComponent<PlayVoice>();
  const std::array<std::pair<Handle<SceneObject>*, float*>, PlayVoice::kLines> slots{{
      {&voice.Sound1, &voice.waitForSound1},
      {&voice.Sound2, &voice.waitForSound2},
      {&voice.Sound3, &voice.waitForSound3},
      {&voice.Sound4, &voice.waitForSound4},
      {&voice.Sound5, &voice.waitForSound5},
      {&voice.Sound6, &voice.waitForSound6},
      {&voice.Sound7, &voice.waitForSound7},
  }};
  for (std::size_t i = 0; i < cues.size() && i < slots.size(); ++i) {
    SceneObject& line = runtime.CreateObject("Voice" + std::to_string(i + 1), &radio);
    auto& speaker = line.AddComponent<VoiceLine>();
    speaker.clip = AudioClip{cues[i].clip};
    speaker.line = cues[i].text;
    speaker.subtitle = subtitle;
    line.SetActive(false);
    *slots[i].first = line;
    *slots[i].second = cues[i].wait;
  }
}

// The banner about the objective, taken away with its frame after its time, and the short flash.
void BuildTexts(UiBuilder& ui, SceneObject& canvas, const CueContent::MissionText& texts) {
  if (!texts.banner.empty()) {
    // Above the briefing panel, which is up at the same time; two lines fit.
    SceneObject& banner = ui.Panel("Banner", canvas, {290, 102, 700, 60}, "#10202cc0");
    Text& words = ui.Label("BannerText", banner, {300, 104, 680, 56}, texts.banner, 24, "gold");
    auto& timing = ui.GetRuntime().CreateObject("BannerTimer", &banner).AddComponent<textscript>();
    timing.txtimage = words.Object();
    timing.timew8 = texts.seconds;
    timing.parent = banner;
  }
  if (!texts.flash.empty()) {
    Text& flash = ui.Label("Flash", canvas, {490, 230, 300, 90}, texts.flash, 64, "gold");
    flash.Object().AddComponent<textoffscript>().txt = flash.Object();
  }
}

}  // namespace

void ObjectiveBuilder::Build(UiBuilder& ui, SceneObject& group, const LevelData& level,
                             const Hud& hud) {
  Runtime& runtime = ui.GetRuntime();
  SceneObject& holder = runtime.CreateObject("Objective", &group);
  auto& objective = holder.AddComponent<MissionAI>();
  objective.mission = level.mission;
  if (hud.panel) {
    objective.btnWeapon = hud.panel->FindChild("Fire");
    objective.moveJoystick = hud.panel->FindChild("Movement");
  }
  objective.txtTimer = hud.timer;
  objective.pnBlood = hud.blood;

  const ObjectiveSetup& needs = level.objective;
  switch (level.mission) {
    case Mission::Mission2:
      if (needs.car) BuildCar(runtime, group, *needs.car, objective);
      break;
    case Mission::Mission4:
      if (needs.goal) BuildGoal(runtime, group, *needs.goal, objective);
      break;
    case Mission::Mission5:
      if (needs.bomb) BuildBombSite(runtime, group, *needs.bomb, objective);
      break;
    case Mission::Mission6:
      if (needs.follower) BuildFollower(runtime, group, *needs.follower, level, hud.player);
      CountKills(group, objective);
      break;
    case Mission::Mission3:
      CountKills(group, objective);
      break;
    case Mission::Mission1:
      break;
  }

  SceneObject& canvas = LevelCanvas(ui, group);
  if (level.number == Tutorial::kLevel) BuildTutorial(ui, group, canvas, hud);
  if (const auto& cues = CueContent::Get().VoicesOf(level.number); !cues.empty())
    BuildVoices(runtime, group, cues, hud.subtitle);
  BuildTexts(ui, canvas, CueContent::Get().TextsOf(level.mission));
}

}  // namespace sp
