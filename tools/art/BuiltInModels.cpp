#include "art/BuiltInModels.h"

#include <cmath>

#include "art/SoldierRig.h"

namespace sp {
namespace {

using R = SoldierRig;

constexpr Rgba kSkin{214, 170, 130, 255};
constexpr Rgba kBoot{38, 34, 30, 255};
constexpr Rgba kMetal{52, 55, 60, 255};
constexpr Rgba kDarkMetal{30, 32, 35, 255};
constexpr Rgba kWood{128, 82, 44, 255};
constexpr Rgba kPolymer{44, 48, 52, 255};
constexpr Rgba kGlass{40, 60, 80, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

Rgba Shade(float f) {
  const auto v = static_cast<std::uint8_t>(std::lround(255 * f));
  return {v, v, v, 255};
}

// --- guns: barrel along +z, the grip at the origin ---

void Rifle(MeshBuilder& m, const glm::mat4& at) {
  auto box = [&](glm::vec3 c, glm::vec3 s, glm::vec3 r = {}) { m.Box(at * Place(c, s, r)); };
  m.Paint(kWood, false);
  box({0, 0.02f, -0.28f}, {0.05f, 0.09f, 0.26f}, {-6, 0, 0});  // stock
  box({0, -0.06f, 0.0f}, {0.04f, 0.1f, 0.05f}, {15, 0, 0});    // pistol grip
  box({0, 0.0f, 0.33f}, {0.06f, 0.06f, 0.2f});                 // handguard
  m.Paint(kMetal, false);
  box({0, 0.04f, 0.05f}, {0.06f, 0.07f, 0.32f});                // receiver
  box({0, -0.07f, 0.12f}, {0.04f, 0.13f, 0.07f}, {-18, 0, 0});  // curved magazine
  m.Cylinder(at * Place({0, 0.04f, 0.55f}, {0.025f, 0.34f, 0.025f}, {90, 0, 0}), 8);
  box({0, 0.09f, 0.64f}, {0.01f, 0.04f, 0.01f});  // front sight
}

void MachineGunShape(MeshBuilder& m) {
  auto box = [&](glm::vec3 c, glm::vec3 s, glm::vec3 r = {}) { m.Box(Place(c, s, r)); };
  m.Paint(kPolymer, false);
  box({0, 0.02f, -0.3f}, {0.06f, 0.11f, 0.3f});
  box({0, -0.06f, 0}, {0.045f, 0.11f, 0.05f}, {15, 0, 0});
  m.Paint(kDarkMetal, false);
  box({0, 0.05f, 0.08f}, {0.09f, 0.1f, 0.4f});
  box({0.08f, -0.02f, 0.1f}, {0.1f, 0.12f, 0.14f});                            // ammunition box
  m.Cylinder(Place({0, 0.05f, 0.55f}, {0.06f, 0.5f, 0.06f}, {90, 0, 0}), 10);  // heat shield
  m.Cylinder(Place({0, 0.05f, 0.85f}, {0.03f, 0.2f, 0.03f}, {90, 0, 0}), 8);
  for (float side : {-1.0f, 1.0f})  // bipod legs, folded forward
    box({side * 0.03f, -0.02f, 0.62f}, {0.015f, 0.015f, 0.28f}, {-10, side * 6, 0});
}

void PistolShape(MeshBuilder& m) {
  auto box = [&](glm::vec3 c, glm::vec3 s, glm::vec3 r = {}) { m.Box(Place(c, s, r)); };
  m.Paint(kDarkMetal, false);
  box({0, 0.05f, 0.06f}, {0.032f, 0.035f, 0.19f});  // slide
  m.Paint(kPolymer, false);
  box({0, -0.03f, -0.01f}, {0.03f, 0.12f, 0.045f}, {12, 0, 0});  // grip
  box({0, 0.02f, 0.05f}, {0.028f, 0.03f, 0.14f});
  m.Cylinder(Place({0, 0.05f, 0.16f}, {0.014f, 0.02f, 0.014f}, {90, 0, 0}), 6);
}

void M416Shape(MeshBuilder& m) {
  auto box = [&](glm::vec3 c, glm::vec3 s, glm::vec3 r = {}) { m.Box(Place(c, s, r)); };
  m.Paint(kPolymer, false);
  box({0, 0.03f, -0.27f}, {0.05f, 0.08f, 0.2f});      // stock
  box({0, -0.015f, -0.14f}, {0.025f, 0.025f, 0.1f});  // buffer tube
  box({0, -0.06f, 0}, {0.04f, 0.1f, 0.05f}, {15, 0, 0});
  m.Paint(kDarkMetal, false);
  box({0, 0.04f, 0.08f}, {0.06f, 0.07f, 0.36f});   // receiver
  box({0, 0.085f, 0.1f}, {0.03f, 0.015f, 0.36f});  // rail
  box({0, -0.08f, 0.1f}, {0.035f, 0.15f, 0.07f});  // straight magazine
  box({0, 0.12f, 0.02f}, {0.035f, 0.05f, 0.08f});  // sight
  m.Cylinder(Place({0, 0.04f, 0.42f}, {0.022f, 0.26f, 0.022f}, {90, 0, 0}), 8);
}

void Mp5Shape(MeshBuilder& m) {
  auto box = [&](glm::vec3 c, glm::vec3 s, glm::vec3 r = {}) { m.Box(Place(c, s, r)); };
  m.Paint(kPolymer, false);
  box({0, 0.02f, -0.2f}, {0.05f, 0.07f, 0.16f});
  box({0, -0.06f, 0}, {0.04f, 0.1f, 0.05f}, {15, 0, 0});
  box({0, 0.02f, 0.22f}, {0.055f, 0.055f, 0.12f});  // handguard
  m.Paint(kDarkMetal, false);
  box({0, 0.045f, 0.06f}, {0.055f, 0.07f, 0.3f});
  box({0, -0.07f, 0.12f}, {0.03f, 0.13f, 0.05f}, {-12, 0, 0});
  m.Cylinder(Place({0, 0.04f, 0.32f}, {0.02f, 0.1f, 0.02f}, {90, 0, 0}), 8);
}

void SniperShape(MeshBuilder& m) {
  auto box = [&](glm::vec3 c, glm::vec3 s, glm::vec3 r = {}) { m.Box(Place(c, s, r)); };
  m.Paint({70, 78, 58, 255}, false);  // an olive stock
  box({0, 0.0f, -0.32f}, {0.05f, 0.1f, 0.3f}, {-4, 0, 0});
  box({0, -0.05f, 0}, {0.04f, 0.1f, 0.05f}, {15, 0, 0});
  box({0, 0.01f, 0.25f}, {0.055f, 0.05f, 0.38f});
  m.Paint(kDarkMetal, false);
  box({0, 0.045f, 0.03f}, {0.05f, 0.06f, 0.26f});
  box({0, -0.04f, 0.06f}, {0.03f, 0.06f, 0.06f});
  m.Cylinder(Place({0, 0.045f, 0.72f}, {0.02f, 0.7f, 0.02f}, {90, 0, 0}), 8);
  m.Cylinder(Place({0, 0.13f, 0.05f}, {0.045f, 0.3f, 0.045f}, {90, 0, 0}), 10);  // scope
  m.Paint(kGlass, false);
  m.Cylinder(Place({0, 0.13f, 0.205f}, {0.05f, 0.01f, 0.05f}, {90, 0, 0}), 10);
  m.Paint(kDarkMetal, false);
  box({0.04f, 0.06f, -0.02f}, {0.04f, 0.012f, 0.012f});  // bolt handle
}

// --- the soldier: head, torso, arms and legs on the rig's bones ---

void SoldierShape(MeshBuilder& m) {
  auto part = [&](R::Bone bone, const Rgba& colour, bool tinted, glm::vec3 c, glm::vec3 s,
                  glm::vec3 r = {}) {
    m.Bone(bone);
    m.Paint(colour, tinted);
    m.Box(Place(c, s, r));
  };
  const Rgba uniform = kWhite;  // tinted: the renderer's material colour
  const Rgba vest = Shade(0.72f);
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    const R::Bone thigh = left ? R::ThighLeft : R::ThighRight;
    const R::Bone shin = left ? R::ShinLeft : R::ShinRight;
    const float x = 0.11f * side;
    part(thigh, uniform, true, {x, 0.71f, 0}, {0.17f, 0.46f, 0.19f});
    part(shin, Shade(0.92f), true, {x, 0.3f, 0}, {0.145f, 0.42f, 0.16f});
    part(shin, kBoot, false, {x, 0.05f, 0.035f}, {0.15f, 0.1f, 0.27f});
    part(shin, Shade(0.8f), true, {x, 0.44f, 0.085f}, {0.12f, 0.1f, 0.03f});  // knee pad
  }
  part(R::Pelvis, Shade(0.9f), true, {0, 0.96f, 0}, {0.37f, 0.17f, 0.22f});
  part(R::Pelvis, kBoot, false, {0, 1.03f, 0}, {0.38f, 0.04f, 0.23f});  // belt
  part(R::Torso, uniform, true, {0, 1.28f, 0}, {0.42f, 0.46f, 0.24f});
  part(R::Torso, vest, true, {0, 1.3f, 0.01f}, {0.44f, 0.34f, 0.28f});
  part(R::Torso, Shade(0.6f), true, {-0.09f, 1.22f, 0.15f}, {0.1f, 0.12f, 0.04f});  // pouches
  part(R::Torso, Shade(0.6f), true, {0.09f, 1.22f, 0.15f}, {0.1f, 0.12f, 0.04f});
  part(R::Torso, Shade(0.65f), true, {0, 1.33f, -0.16f}, {0.3f, 0.32f, 0.08f});  // pack
  part(R::Head, kSkin, false, {0, 1.57f, 0.0f}, {0.1f, 0.06f, 0.1f});            // neck
  part(R::Head, kSkin, false, {0, 1.68f, 0.01f}, {0.2f, 0.22f, 0.22f});          // face
  part(R::Head, kBoot, false, {0, 1.7f, 0.115f}, {0.16f, 0.035f, 0.01f});        // eyes
  m.Bone(R::Head);
  m.Paint(Shade(0.62f), true);  // helmet
  m.Sphere(Place({0, 1.76f, 0.0f}, {0.27f, 0.2f, 0.29f}), 5, 10);
  m.Box(Place({0, 1.73f, 0.0f}, {0.27f, 0.04f, 0.29f}));
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    const R::Bone upper = left ? R::UpperArmLeft : R::UpperArmRight;
    const R::Bone fore = left ? R::ForearmLeft : R::ForearmRight;
    const float x = 0.265f * side;
    part(upper, uniform, true, {x, 1.34f, 0}, {0.12f, 0.3f, 0.13f});
    part(upper, vest, true, {x, 1.45f, 0}, {0.14f, 0.08f, 0.15f});  // shoulder
    part(fore, Shade(0.95f), true, {x, 1.07f, 0}, {0.11f, 0.26f, 0.12f});
    part(fore, kBoot, false, {x, 0.9f, 0.01f}, {0.09f, 0.1f, 0.1f});  // glove
  }
  m.Bone(R::Gun);
  Rifle(m, Place({0.08f, 1.2f, 0.2f}, {1, 1, 1}));
}

// --- props ---

void CrateShape(MeshBuilder& m) {
  m.Paint(kWhite, true);
  m.Box({0, 0.5f, 0}, {0.94f, 0.94f, 0.94f});
  // A darker frame along every edge.
  m.Paint(Shade(0.62f), true);
  for (float a : {-1.0f, 1.0f})
    for (float b : {-1.0f, 1.0f}) {
      m.Box({a * 0.47f, 0.5f, b * 0.47f}, {0.1f, 1.0f, 0.1f});
      m.Box({0, 0.5f + a * 0.47f, b * 0.47f}, {1.0f, 0.1f, 0.1f});
      m.Box({a * 0.47f, 0.5f + b * 0.47f, 0}, {0.1f, 0.1f, 1.0f});
    }
  m.Box(Place({0, 0.5f, 0.475f}, {1.2f, 0.08f, 0.04f}, {0, 0, 45}));  // a brace across the front
}

void BarrelShape(MeshBuilder& m) {
  m.Paint(kWhite, true);
  m.Cylinder(Place({0, 0.45f, 0}, {0.58f, 0.9f, 0.58f}), 14);
  m.Paint(Shade(0.65f), true);
  for (float y : {0.2f, 0.7f}) m.Cylinder(Place({0, y, 0}, {0.61f, 0.05f, 0.61f}), 14);
  m.Paint(kDarkMetal, false);
  m.Cylinder(Place({0.15f, 0.91f, 0.1f}, {0.08f, 0.03f, 0.08f}), 8);  // the cap
}

// The chest's box with its brass bands; the lid goes on by itself.
void ChestBox(MeshBuilder& m) {
  m.Paint(kWood, true);
  m.Box({0, 0.25f, 0}, {1.0f, 0.5f, 0.6f});
  m.Paint({200, 160, 60, 255}, false);
  for (float x : {-0.38f, 0.38f}) m.Box({x, 0.25f, 0}, {0.06f, 0.52f, 0.62f});
}

// The chest once opened: its lid thrown back on the hinge at the back, gold heaped inside.
void OpenChestShape(MeshBuilder& m) {
  ChestBox(m);
  m.Paint(Shade(0.9f).Tinted(kWood), true);
  m.Box(Place({0, 0.72f, -0.4f}, {1.0f, 0.46f, 0.1f}, {-15, 0, 0}));
  m.Paint({244, 196, 48, 255}, false);
  for (int k = 0; k < 7; ++k)
    m.Sphere(Place({-0.36f + 0.12f * k, 0.5f + 0.03f * (k % 3), 0.04f * ((k * 5) % 3) - 0.04f},
                   {0.16f, 0.1f, 0.16f}),
             5, 8);
}

void ChestShape(MeshBuilder& m) {
  ChestBox(m);
  m.Paint(Shade(0.9f).Tinted(kWood), true);
  m.Cylinder(Place({0, 0.52f, 0}, {0.3f, 0.98f, 0.6f}, {0, 0, 90}), 10);  // the rounded lid
  m.Paint({200, 160, 60, 255}, false);                                    // its bands and the lock
  for (float x : {-0.38f, 0.38f})
    m.Cylinder(Place({x, 0.52f, 0}, {0.32f, 0.06f, 0.62f}, {0, 0, 90}), 10);
  m.Box({0, 0.45f, 0.31f}, {0.12f, 0.14f, 0.04f});
}

void CarShape(MeshBuilder& m) {
  m.Paint(kWhite, true);
  m.Box({0, 0.62f, 0}, {1.8f, 0.55f, 4.2f});             // body
  m.Box(Place({0, 1.12f, -0.25f}, {1.6f, 0.5f, 2.1f}));  // cabin
  m.Paint(kGlass, false);
  m.Box(Place({0, 1.12f, 0.83f}, {1.5f, 0.42f, 0.05f}, {-28, 0, 0}));  // windscreen
  m.Box(Place({0, 1.12f, -1.3f}, {1.5f, 0.4f, 0.05f}, {24, 0, 0}));
  for (float side : {-1.0f, 1.0f}) m.Box({side * 0.81f, 1.14f, -0.25f}, {0.02f, 0.36f, 1.8f});
  m.Paint(kDarkMetal, false);
  for (float x : {-0.82f, 0.82f})
    for (float z : {-1.35f, 1.35f})
      m.Cylinder(Place({x, 0.36f, z}, {0.72f, 0.26f, 0.72f}, {0, 0, 90}), 12);
  m.Box({0, 0.45f, 2.12f}, {1.8f, 0.16f, 0.08f});  // bumpers
  m.Box({0, 0.45f, -2.12f}, {1.8f, 0.16f, 0.08f});
  m.Paint({255, 240, 190, 255}, false);  // headlights
  for (float x : {-0.6f, 0.6f}) m.Box({x, 0.7f, 2.1f}, {0.3f, 0.12f, 0.04f});
  m.Paint({190, 30, 30, 255}, false);  // tail lights
  for (float x : {-0.65f, 0.65f}) m.Box({x, 0.72f, -2.1f}, {0.25f, 0.1f, 0.04f});
}

void BuildingShape(MeshBuilder& m) {
  // A flat-roofed block of 8 x 6 x 8 m with a door, windows on two floors and a parapet.
  m.Paint(kWhite, true);
  m.Box({0, 3, 0}, {8, 6, 8});
  m.Paint(Shade(0.8f), true);
  m.Box({0, 6.15f, 0}, {8.3f, 0.3f, 8.3f});
  for (float side : {-1.0f, 1.0f}) {
    m.Box({0, 6.5f, side * 4.05f}, {8.3f, 0.5f, 0.2f});
    m.Box({side * 4.05f, 6.5f, 0}, {0.2f, 0.5f, 8.3f});
  }
  m.Paint({70, 50, 36, 255}, false);
  m.Box({0, 1.1f, 4.02f}, {1.2f, 2.2f, 0.06f});  // door
  m.Paint(kGlass, false);
  for (float y : {1.6f, 4.4f})
    for (float x : {-2.6f, 2.6f}) {
      if (y < 2 && std::abs(x) < 1) continue;
      for (float side : {-1.0f, 1.0f}) {
        m.Box({x, y, side * 4.02f}, {1.2f, 1.1f, 0.06f});
        m.Box({side * 4.02f, y, x}, {0.06f, 1.1f, 1.2f});
      }
    }
  m.Box({0, 4.4f, 4.02f}, {1.2f, 1.1f, 0.06f});
}

void TreeShape(MeshBuilder& m) {
  m.Paint({96, 66, 40, 255}, false);
  m.Cylinder(Place({0, 1.2f, 0}, {0.35f, 2.4f, 0.35f}), 7, 0.7f);
  m.Paint(kWhite, true);  // foliage: tinted (green unless the renderer says otherwise)
  m.Cylinder(Place({0, 2.6f, 0}, {2.8f, 2.2f, 2.8f}), 8, 0);
  m.Cylinder(Place({0, 3.6f, 0}, {2.2f, 2.0f, 2.2f}), 8, 0);
  m.Cylinder(Place({0, 4.5f, 0}, {1.5f, 1.6f, 1.5f}), 8, 0);
}

void GrenadeShape(MeshBuilder& m) {
  m.Paint({70, 86, 50, 255}, false);
  m.Sphere(Place({0, 0.045f, 0}, {0.07f, 0.09f, 0.07f}), 6, 8);
  m.Paint(kMetal, false);
  m.Cylinder(Place({0, 0.1f, 0}, {0.03f, 0.03f, 0.03f}), 6);
  m.Box(Place({0.02f, 0.08f, 0}, {0.012f, 0.07f, 0.02f}, {0, 0, -15}));  // the lever
}

// The flash at a gun's muzzle seen from behind the gun: a hot core, a star of flames round it
// and a cone of fire along the barrel (+z), about 0.12 m across. It glows in its renderer's
// colour, brighter towards the middle.
void MuzzleFlashShape(MeshBuilder& m) {
  m.Paint(kWhite, true);
  m.Sphere(Place({0, 0, 0.01f}, {0.035f, 0.035f, 0.05f}), 4, 8);
  constexpr int kPoints = 6;
  for (int k = 0; k < kPoints; ++k) {
    // Each flame is a thin cone from the core outwards, the long and short ones in turn.
    const float length = k % 2 ? 0.045f : 0.07f;
    const float degrees = 360.0f * k / kPoints + 15;
    m.Cylinder(Place({0, 0, 0.015f}, {1, 1, 1}, {0, 0, degrees}) *
                   Place({0, length / 2, 0}, {0.02f, length, 0.012f}),
               5, 0);
  }
  m.Cylinder(Place({0, 0, 0.06f}, {0.03f, 0.1f, 0.03f}, {90, 0, 0}), 6, 0);
}

}  // namespace

std::vector<BuiltInModels::Shape> BuiltInModels::All() {
  return {
      {"Cube", [](MeshBuilder& m) { m.Box(glm::mat4(1)); }},
      {"Sphere", [](MeshBuilder& m) { m.Sphere(glm::mat4(1), 8, 12); }},
      {"Cylinder", [](MeshBuilder& m) { m.Cylinder(glm::mat4(1), 12); }},
      {"Capsule",
       [](MeshBuilder& m) {
         m.Cylinder(Place({0, 0, 0}, {1, 0.5f, 1}), 12);
         m.Sphere(Place({0, 0.25f, 0}, {1, 0.5f, 1}), 6, 12);
         m.Sphere(Place({0, -0.25f, 0}, {1, 0.5f, 1}), 6, 12);
       }},
      {"Plane",
       [](MeshBuilder& m) {
         m.Face({-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f});
       }},
      {"Quad",
       [](MeshBuilder& m) {
         m.Face({0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0});
       }},
      {"Soldier", SoldierShape},
      {"Ak47", [](MeshBuilder& m) { Rifle(m, glm::mat4(1)); }},
      {"MachineGun", MachineGunShape},
      {"Pistol", PistolShape},
      {"M416", M416Shape},
      {"Mp5", Mp5Shape},
      {"Sniper", SniperShape},
      {"Grenade", GrenadeShape},
      {"Chest", ChestShape},
      {"OpenChest", OpenChestShape},
      {"Car", CarShape},
      {"Crate", CrateShape},
      {"Barrel", BarrelShape},
      {"Building", BuildingShape},
      {"Tree", TreeShape},
      {"MuzzleFlash", MuzzleFlashShape},
  };
}

}  // namespace sp
