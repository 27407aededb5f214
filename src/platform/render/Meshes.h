#pragma once
// The names of the shapes a mesh renderer can draw: simple primitives sized by the renderer and
// the game's built-in low-poly models, all made in code by the backends. Game code names them
// through these constants, so a misspelt name does not build.
#include <array>
#include <string_view>

namespace sp::meshes {

// Primitives, each filling the unit box around its centre (the plane and the quad are flat).
inline constexpr const char* Cube = "Cube";
inline constexpr const char* Sphere = "Sphere";
inline constexpr const char* Cylinder = "Cylinder";  // upright, along y
inline constexpr const char* Capsule = "Capsule";    // upright, along y
inline constexpr const char* Plane = "Plane";        // flat on x-z, facing up
inline constexpr const char* Quad = "Quad";          // flat on x-y, facing -z (towards a camera)

// Built-in models, standing on their origin and facing +z, at their natural size in metres
// (the renderer's size scales them).
inline constexpr const char* Soldier = "Soldier";  // head, torso, arms and legs; posed
inline constexpr const char* Ak47 = "Ak47";
inline constexpr const char* MachineGun = "MachineGun";
inline constexpr const char* Pistol = "Pistol";
inline constexpr const char* M416 = "M416";
inline constexpr const char* Mp5 = "Mp5";
inline constexpr const char* Sniper = "Sniper";
inline constexpr const char* Grenade = "Grenade";
inline constexpr const char* Chest = "Chest";
inline constexpr const char* OpenChest = "OpenChest";  // lid thrown back, gold inside
inline constexpr const char* Car = "Car";
inline constexpr const char* Crate = "Crate";
inline constexpr const char* Barrel = "Barrel";
inline constexpr const char* Building = "Building";
inline constexpr const char* Tree = "Tree";

inline constexpr std::array kAll{Cube,  Sphere,     Cylinder, Capsule, Plane,  Quad,     Soldier,
                                 Ak47,  MachineGun, Pistol,   M416,    Mp5,    Sniper,   Grenade,
                                 Chest, OpenChest,  Car,      Crate,   Barrel, Building, Tree};

// Whether a mesh renderer can draw a shape of that name.
constexpr bool IsKnown(std::string_view name) {
  for (std::string_view known : kAll)
    if (known == name) return true;
  return false;
}

}  // namespace sp::meshes
