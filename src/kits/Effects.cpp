#include "kits/Effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "kits/Effect.h"
#include "kits/PropModels.h"
#include "platform/core/Runtime.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"

namespace sp {
namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// Yaw and pitch (degrees) that turn +z towards a direction.
Vec3 Facing(const Vec3& direction) {
  // Direction (1, 0, 0) gives yaw 90 and pitch 0; straight up gives yaw 0 and pitch -90, since a
  // positive pitch tips +z downwards. The clamp matters because rounding can leave a unit vector's
  // y just above 1, where asin returns NaN.
  const Vec3 d = direction.Normalized();
  const float yaw = std::atan2(d.x, d.z) * kDegrees;
  const float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f)) * kDegrees;
  return {pitch, yaw, 0};
}

Effect& Make(Runtime& runtime, const char* name, const Vec3& at, const std::string& mesh,
             const std::string& colour, bool emissive, float lifetime) {
  SceneObject& object = runtime.CreateObject(name);
  object.SetLocalPosition(at);
  auto& look = object.AddComponent<MeshRenderer>();
  look.mesh = mesh;
  look.color = colour;
  look.emissive = emissive;
  look.castShadows = false;
  auto& effect = object.AddComponent<Effect>();
  effect.look = look;
  effect.lifetime = lifetime;
  effect.fadeSeconds = lifetime;
  return effect;
}

// Scatter for the looks only. The game's own random numbers (hits, coin awards) must not depend
// on how many sparks were drawn, so effects draw theirs from a sequence of their own.
float Spread(float amount) {
  // The start value must not be 0: the shifts and xors below would then yield 0 for ever.
  static std::uint32_t state = 0x9e3779b9u;
  state ^= state << 13, state ^= state >> 17, state ^= state << 5;
  // Maps the 32-bit state to the range from -amount to +amount. A state of 3221225472 divides to
  // 1.5, less 1 is 0.5, so Spread(90) gives 45.
  return amount * (static_cast<float>(state) / 2147483648.0f - 1.0f);
}

// Marks stay a while; the oldest goes when there are too many.
void KeepMarksFew(Runtime& runtime) {
  std::vector<SceneObject*> marks;
  for (SceneObject* root : runtime.Roots())
    if (root->Name() == "ImpactMark" && !root->IsDestroyRequested()) marks.push_back(root);
  // Leaves room for the mark about to be made, so this must run before it is created: with 40
  // marks one goes, with 39 none. Those first in the order of Roots() go first. The limit is added
  // on the left because subtracting it from a smaller unsigned size would wrap round.
  for (std::size_t i = 0; i + Effects::kMaxMarks < marks.size() + 1; ++i)
    runtime.Destroy(*marks[i]);
}

}  // namespace

void Effects::Tracer(Runtime& runtime, const Vec3& from, const Vec3& to,
                     const std::string& colour) {
  const Vec3 path = to - from;
  const float length = path.Length();
  if (length < 0.3f) return;
  // A streak over the near part of the path, so it reads as a bullet in flight.
  const float shown = std::min(length, 12.0f);
  // Starts up to 1.5 ahead of the muzzle without letting the streak pass the end. A path of 50
  // shows 1.5 to 13.5, one of 13 shows 1 to 13, and one of 12 or less is covered whole. The object
  // is placed at the streak's middle, hence the half length below.
  const Vec3 start = from + path.Normalized() * std::min(1.5f, length - shown);
  Effect& effect = Make(runtime, "Tracer", start + path.Normalized() * (shown / 2), meshes::Cube,
                        colour, true, 0.06f);
  SceneObject& o = effect.Object();
  o.SetLocalEulerAngles(Facing(path));
  o.SetLocalScale({0.025f, 0.025f, shown});
  effect.look->opacity = 0.9f;
  effect.velocity = path.Normalized() * 90.0f;
}

void Effects::Impact(Runtime& runtime, const Vec3& at, const Vec3& shotDirection) {
  KeepMarksFew(runtime);
  // Height alone decides, so a hit on the foot of a wall below 0.05 also gets a flat mark.
  const bool onGround = at.y < 0.05f;
  // The mark lies flat on the ground, or faces back along the shot on a wall.
  const Vec3 back = (shotDirection * -1.0f).Normalized();
  // The small offset lifts the thin mark clear of the surface, which would otherwise hide it or
  // flicker through it.
  Effect& mark = Make(runtime, "ImpactMark", onGround ? Vec3(at.x, 0.01f, at.z) : at + back * 0.02f,
                      meshes::Cube, "#1c1a18", false, 10);
  // Keeps the mark at full strength for 8 of its 10 seconds.
  mark.fadeSeconds = 2;
  mark.Object().SetLocalEulerAngles(onGround ? Vec3(0, Spread(90), 0) : Facing(shotDirection));
  mark.Object().SetLocalScale(onGround ? Vec3(0.14f, 0.005f, 0.14f) : Vec3(0.12f, 0.12f, 0.005f));
  for (int i = 0; i < 4; ++i) {
    Effect& dust = Make(runtime, "Dust", at + back * 0.05f, meshes::Cube, "#c8b89680", false, 0.5f);
    dust.Object().SetLocalScale({0.05f, 0.05f, 0.05f});
    // The absolute value keeps the scatter from pushing dust downwards; it adds between 0.5 and 2
    // upwards to the push back from the surface.
    dust.velocity = back * 1.5f + Vec3(Spread(1), std::abs(Spread(1.5f)) + 0.5f, Spread(1));
    dust.gravity = 3;
    dust.endScale = 3;
    dust.spin = {Spread(200), Spread(200), 0};
  }
  Effect& spark = Make(runtime, "Spark", at + back * 0.05f, meshes::Sphere, "#ffe8a0", true, 0.05f);
  spark.Object().SetLocalScale({0.12f, 0.12f, 0.12f});
}

void Effects::Blood(Runtime& runtime, const Vec3& at, const Vec3& shotDirection) {
  const Vec3 back = (shotDirection * -1.0f).Normalized();
  for (int i = 0; i < 6; ++i) {
    Effect& drop = Make(runtime, "Blood", at, meshes::Cube, "#9a1010", false, 0.45f);
    drop.Object().SetLocalScale({0.05f, 0.05f, 0.05f});
    // The two pushes along the shot nearly cancel, leaving 0.3 forwards, so the spray is shaped
    // mainly by the scatter and the lift of 0.8.
    drop.velocity = back * 1.2f + shotDirection.Normalized() * 1.5f +
                    Vec3(Spread(1.2f), Spread(1.2f) + 0.8f, Spread(1.2f));
    drop.gravity = 9;
    drop.fadeSeconds = 0.2f;
  }
  Effect& puff = Make(runtime, "BloodPuff", at, meshes::Sphere, "#b0202080", false, 0.25f);
  puff.Object().SetLocalScale({0.2f, 0.2f, 0.2f});
  puff.endScale = 2.5f;
}

void Effects::MuzzleFlash(Runtime& runtime, const Vec3& at) {
  // The flash model: a star of flames round a hot core, with a cone of fire ahead.
  Effect& flash =
      Make(runtime, "MuzzleFlash", at, PropModels::Get().muzzleFlash, "#ffd070", true, 0.06f);
  flash.Object().SetLocalScale({1.5f, 1.5f, 1.5f});
  auto& light = flash.Object().AddComponent<Light>();
  light.type = LightType::Point;
  light.color = "#ffb050";
  light.intensity = 1.5f;
  light.range = 5;
  flash.glow = light;
}

void Effects::Blast(Runtime& runtime, const Vec3& at, float radius) {
  Effect& fire =
      Make(runtime, "Fireball", at + Vec3(0, 0.4f, 0), meshes::Sphere, "#ffb040e0", true, 0.45f);
  fire.Object().SetLocalScale({1.2f, 1.2f, 1.2f});
  // endScale multiplies the starting size, so that size is divided out. For a radius of 5 the
  // factor is 3.75, and 1.2 * 3.75 ends at 4.5, which is 0.9 of the radius.
  fire.endScale = radius * 0.9f / 1.2f;
  fire.fadeSeconds = 0.3f;
  auto& light = fire.Object().AddComponent<Light>();
  light.type = LightType::Point;
  light.color = "#ff9040";
  light.intensity = 3;
  light.range = radius * 3;
  fire.glow = light;
  Effect& core =
      Make(runtime, "Fireball", at + Vec3(0, 0.3f, 0), meshes::Sphere, "#fff2c0", true, 0.2f);
  core.Object().SetLocalScale({0.8f, 0.8f, 0.8f});
  core.endScale = 3;
  for (int i = 0; i < 8; ++i) {
    // Lifetimes spread from 1.7 to 2.7 seconds, so the clouds don't vanish together, and even the
    // shortest outlasts the fade of 1.5.
    Effect& smoke = Make(runtime, "Smoke", at + Vec3(Spread(1), 0.5f, Spread(1)), meshes::Sphere,
                         "#4a464290", false, 2.2f + Spread(0.5f));
    smoke.Object().SetLocalScale({0.5f, 0.5f, 0.5f});
    smoke.velocity = {Spread(1.5f), 1.2f + std::abs(Spread(1)), Spread(1.5f)};
    smoke.endScale = 6;
    smoke.fadeSeconds = 1.5f;
  }
  for (int i = 0; i < 14; ++i) {
    Effect& bit =
        Make(runtime, "Debris", at + Vec3(0, 0.3f, 0), meshes::Cube, "#3a3430", false, 1.6f);
    const float size = 0.06f + std::abs(Spread(0.08f));
    bit.Object().SetLocalScale({size, size, size});
    // Upward speeds run from 4 to 9. After a burst at ground level the slowest bits land in about
    // 0.9 seconds and are slowed there by Effect, while the fastest are still in the air when
    // their 1.6 seconds end.
    bit.velocity = {Spread(7), 4 + std::abs(Spread(5)), Spread(7)};
    bit.gravity = 9.81f;
    bit.spin = {Spread(720), Spread(720), Spread(720)};
    bit.fadeSeconds = 0.4f;
  }
}

// The puff gets no velocity, so it hangs where it was made; a trail comes from calling this
// repeatedly along the path.
void Effects::Trail(Runtime& runtime, const Vec3& at) {
  Effect& puff = Make(runtime, "Trail", at, meshes::Sphere, "#e0e0e080", false, 0.6f);
  puff.Object().SetLocalScale({0.07f, 0.07f, 0.07f});
  puff.endScale = 2.5f;
}

}  // namespace sp
