// The bomb mission's two templates: the bomb as planted, armed and beeping, and its blast.
#include "kits/GameSounds.h"
#include "mission/objectives/BombBlast.h"
#include "mission/objectives/BombTicker.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "scenes/ObjectiveBuilder.h"

namespace sp {
namespace {

SceneObject& BuildTimeBomb(Runtime& runtime) {
  SceneObject& bomb = runtime.CreateObject("TimeBomb");
  auto& body = bomb.AddComponent<MeshRenderer>();
  body.mesh = meshes::Cube;
  body.color = "#3b3f2a";
  body.size = {0.5f, 0.28f, 0.34f};
  body.center = {0, 0.14f, 0};
  SceneObject& lamp = runtime.CreateObject("Lamp", &bomb);
  lamp.SetLocalPosition({0, 0.32f, 0});
  auto& glow = lamp.AddComponent<MeshRenderer>();
  glow.mesh = meshes::Sphere;
  glow.color = "red";
  glow.emissive = true;
  glow.castShadows = false;
  glow.size = {0.1f, 0.1f, 0.1f};
  auto& ticker = bomb.AddComponent<BombTicker>();
  ticker.lamp = lamp;
  ticker.beep = AudioClip{GameSounds::Get().chargeBeep};
  return bomb;
}

SceneObject& BuildExplosion(Runtime& runtime) {
  SceneObject& blast = runtime.CreateObject("Explosion");
  SceneObject& ball = runtime.CreateObject("Fireball", &blast);
  ball.SetLocalPosition({0, 1, 0});
  auto& fire = ball.AddComponent<MeshRenderer>();
  fire.mesh = meshes::Sphere;
  fire.color = "#ffa040";
  fire.emissive = true;
  fire.castShadows = false;
  auto& light = ball.AddComponent<Light>();
  light.type = LightType::Point;
  light.color = "#ffb25a";
  light.intensity = 4;
  light.range = 25;
  auto& effect = blast.AddComponent<BombBlast>();
  effect.bang = AudioClip{GameSounds::Get().bombBlast};
  effect.fireball = fire;
  effect.glow = light;
  return blast;
}

}  // namespace

SP_TEMPLATE(ObjectiveBuilder::kTimeBombTemplate, BuildTimeBomb)
SP_TEMPLATE(ObjectiveBuilder::kExplosionTemplate, BuildExplosion)

}  // namespace sp
