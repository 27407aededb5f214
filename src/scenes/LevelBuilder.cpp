#include "scenes/LevelBuilder.h"

#include "scenes/UiBuilder.h"

#include <string>

#include "kits/EnemyAnimator.h"
#include "kits/EnemyDamage.h"
#include "kits/GameSounds.h"
#include "kits/SoldierAI.h"
#include "kits/SoldierSquad.h"
#include "kits/SoldierTuning.h"
#include "mission/EnemyLeft.h"
#include "mission/LevelGroup.h"
#include "mission/SolidShapes.h"
#include "mission/gameover.h"
#include "platform/core/Runtime.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuilder.h"

namespace sp {
namespace {

constexpr const char* kGroundColour = "#6d7a52";
constexpr const char* kFenceColour = "#77715f";
constexpr const char* kRoofColour = "#7a4b3a";
constexpr const char* kGameOverColour = "#b02a2055";  // a see-through red: keep out
constexpr float kFenceThickness = 0.6f;

// The icon is a child of the enemy, three units above it, so it moves along without code of its
// own.
SceneObject& MinimapIcon(Runtime& runtime, SceneObject& owner, const std::string& color) {
  SceneObject& icon = runtime.CreateObject("MinimapIcon", &owner);
  icon.SetLocalPosition({0, 3, 0});
  icon.AddComponent<Image>().color = color;
  return icon;
}

// A box that stops bodies and shots and shows as a block of its colour.
MeshRenderer& SolidBox(SceneObject& object, const Vec3& center, const Vec3& size,
                       const std::string& color) {
  // The collider and the mesh get the same centre and size, so what the player sees is exactly
  // what stops him.
  auto& box = object.AddComponent<BoxCollider>();
  box.center = center;
  box.size = size;
  auto& look = object.AddComponent<MeshRenderer>();
  look.mesh = meshes::Cube;
  look.color = color;
  look.center = center;
  look.size = size;
  return look;
}

// Takes one of three forms: a kind with a model gets one mesh and separate boxes, a single
// untilted piece becomes one block on the object itself, and the rest get a child object per
// piece. Position and heading sit on the solid's own object, so the pieces are laid out relative
// to it.
void BuildSolid(Runtime& runtime, SceneObject& group, const LevelData::Solid& solid, int number) {
  const SolidShapes::Look look = SolidShapes::LookOf(solid.kind);
  SceneObject& object = runtime.CreateObject(
      solid.name.empty() ? SolidShapes::NameOf(solid.kind) + std::to_string(number) : solid.name,
      &group);
  object.SetLocalPosition(solid.position);
  object.SetLocalEulerAngles({0, solid.heading, 0});
  const std::string color = solid.color.empty() ? look.color : solid.color;
  const std::vector<SolidShapes::Piece> pieces = SolidShapes::Pieces(solid);
  if (look.model) {
    // The model shows the whole solid; its boxes stop things (a tree's trunk, a car's body and
    // cabin), on the solid itself when it has one.
    int part = 0;
    for (const SolidShapes::Piece& p : pieces) {
      SceneObject& holder = pieces.size() == 1
                                ? object
                                : runtime.CreateObject("Part" + std::to_string(++part), &object);
      auto& box = holder.AddComponent<BoxCollider>();
      box.center = p.center;
      box.size = p.size;
    }
    auto& mesh = object.AddComponent<MeshRenderer>();
    mesh.mesh = look.mesh;
    mesh.color = color;
    // With a model the mesh size is a scale, the wanted size over the model's own: a solid 6 long
    // with a model 4 long gives 1.5. No side of modelSize may therefore be zero.
    mesh.size = {solid.size.x / look.modelSize.x, solid.size.y / look.modelSize.y,
                 solid.size.z / look.modelSize.z};
    return;
  }
  // SolidBox takes no angle, so even a lone piece needs a child object to carry its tilt.
  if (pieces.size() == 1 && pieces[0].tilt == 0) {
    // One box, shown as a block of its colour.
    const SolidShapes::Piece& p = pieces[0];
    SolidBox(object, p.center, p.size, color);
    return;
  }
  // Counts the walls only; roof pieces all share the name "Roof".
  int index = 0;
  for (const SolidShapes::Piece& p : pieces) {
    SceneObject& part = runtime.CreateObject(
        (p.roof ? std::string("Roof") : std::string("Wall") + std::to_string(++index)), &object);
    // The piece's centre goes into the child's position and its box is centred on zero, so the
    // tilt turns the piece about its own middle and not about the solid's origin.
    part.SetLocalPosition(p.center);
    part.SetLocalEulerAngles({p.tilt, 0, 0});
    SolidBox(part, {}, p.size, p.roof ? kRoofColour : color);
  }
}

void BuildEnemy(Runtime& runtime, SceneObject& group, const LevelData::Enemy& enemy, int index) {
  const bool soldier = enemy.kind == EnemyKind::Soldier;
  const std::string name = (soldier ? "Soldier" : "Guard") + std::to_string(index);
  SceneObject& body = runtime.CreateObject(name, &group);
  body.SetTag(soldier ? "Soldier" : "Guard");
  body.SetLocalPosition(enemy.position);
  body.SetLocalEulerAngles({0, enemy.heading, 0});
  auto& shape = body.AddComponent<SphereCollider>();
  shape.radius = LevelBuilder::kBodyRadius;
  shape.center = {0, LevelBuilder::kBodyHeight, 0};
  auto& model = body.AddComponent<MeshRenderer>();
  model.mesh = SoldierTuning::Get().model;
  model.color = soldier ? "#5b6640" : "#6e5a44";  // olive fatigues; the guards' brown
  body.AddComponent<EnemyAnimator>().model = model;
  if (!soldier) {
    body.AddComponent<EnemyDamage>().minimapIcon = MinimapIcon(runtime, body, "orange");
    return;
  }
  auto& capsule = body.AddComponent<CharacterController>();
  capsule.radius = LevelBuilder::kCapsuleRadius;
  capsule.height = LevelBuilder::kCapsuleHeight;
  auto& legs = body.AddComponent<NavMeshAgent>();
  legs.radius = LevelBuilder::kCapsuleRadius;
  legs.height = LevelBuilder::kCapsuleHeight;
  auto& ai = body.AddComponent<SoldierAI>();
  legs.speed = ai.moveSpeed;
  ai.minimapIcon = MinimapIcon(runtime, body, "red");
  ai.fireSound = AudioClip{GameSounds::Get().soldierShot};
  for (std::size_t i = 0; i < enemy.route.size(); ++i) {
    SceneObject& stop = runtime.CreateObject(name + "Route" + std::to_string(i + 1), &group);
    stop.SetLocalPosition(enemy.route[i]);
    ai.route.emplace_back(&stop);
  }
}

// The ground of the level and the fence round it.
void BuildGround(Runtime& runtime, SceneObject& group, const LevelData& level) {
  SceneObject& ground = runtime.CreateObject("Ground", &group);
  // The slab is 1 thick with its centre at -0.5, so its top lies at height 0.
  const Vec3 size{level.width, 1, level.depth};
  SolidBox(ground, {0, -0.5f, 0}, size, level.ground.empty() ? kGroundColour : level.ground)
      .castShadows = false;
  SceneObject& fence = runtime.CreateObject("Fence", &group);
  const float h = LevelBuilder::kFenceHeight, t = kFenceThickness;
  // Half the thickness is added so that the inner face stands on the level's edge: for a width of
  // 100, x is 50.3 and the side reaches from 50 to 50.6. The two sides along x are longer by twice
  // the thickness, which closes the corners.
  const float x = level.width / 2 + t / 2, z = level.depth / 2 + t / 2;
  const struct {
    Vec3 at, size;
  } sides[] = {{{0, h / 2, z}, {level.width + 2 * t, h, t}},
               {{0, h / 2, -z}, {level.width + 2 * t, h, t}},
               {{x, h / 2, 0}, {t, h, level.depth}},
               {{-x, h / 2, 0}, {t, h, level.depth}}};
  int n = 0;
  for (const auto& side : sides) {
    SceneObject& part = runtime.CreateObject("Side" + std::to_string(++n), &fence);
    part.SetLocalPosition(side.at);
    SolidBox(part, {}, side.size, kFenceColour);
  }
}

}  // namespace

SceneObject& LevelBuilder::Group(Runtime& runtime, SceneObject& levelsRoot,
                                 const LevelData& level) {
  SceneObject& group = runtime.CreateObject("Level" + std::to_string(level.number), &levelsRoot);
  // Hidden before the level group is attached, so that only the first showing wakes it.
  group.SetActive(false);
  group.AddComponent<LevelGroup>();
  return group;
}

void LevelBuilder::Fill(UiBuilder& ui, SceneObject& group, const LevelData& level,
                        Text& enemyCounter, const ObjectiveBuilder::Hud& hud) {
  Runtime& runtime = ui.GetRuntime();
  // The surface and the squad come first, so the crowd moves before the soldiers decide.
  auto& surface = group.AddComponent<NavMeshSurface>();
  surface.size = {level.width, 2, level.depth};
  surface.agentRadius = kCapsuleRadius;
  surface.agentHeight = kCapsuleHeight;
  group.AddComponent<SoldierSquad>();

  BuildGround(runtime, group, level);
  int count[static_cast<int>(SolidKind::Tree) + 1] = {};
  for (const LevelData::Solid& solid : level.solids)
    BuildSolid(runtime, group, solid, ++count[static_cast<int>(solid.kind)]);
  int soldiers = 0, guards = 0;
  for (const LevelData::Enemy& enemy : level.enemies)
    BuildEnemy(runtime, group, enemy, enemy.kind == EnemyKind::Soldier ? ++soldiers : ++guards);
  for (std::size_t i = 0; i < level.gameOverVolumes.size(); ++i) {
    const LevelData::Volume& volume = level.gameOverVolumes[i];
    SceneObject& zone = runtime.CreateObject("GameOverZone" + std::to_string(i + 1), &group);
    zone.SetLocalPosition(volume.center);
    auto& box = zone.AddComponent<BoxCollider>();
    box.size = volume.size;
    box.isTrigger = true;
    auto& look = zone.AddComponent<MeshRenderer>();
    look.size = volume.size;
    look.color = kGameOverColour;
    look.castShadows = false;
    zone.AddComponent<gameover>();
  }
  // The tally comes after the enemies, so it counts the deaths of the frame in which they happen;
  // the objective comes last.
  SceneObject& tallyObject = runtime.CreateObject("EnemyTally", &group);
  auto& tally = tallyObject.AddComponent<EnemyLeft>();
  tally.enterTotalEnimes = level.EnemyTotal();
  tally.finalEnemyShowText = enemyCounter;
  ObjectiveBuilder::Build(ui, group, level, hud);
}

}  // namespace sp
