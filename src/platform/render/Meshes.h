#pragma once
// The basic shapes every set of assets has in assets/models, each filling the unit box around
// its centre (a renderer's size stretches it); game code names them through these constants.
// Every other model is named by the game's content and found by its file's name.
namespace sp::meshes {

inline constexpr const char* Cube = "Cube";  // also what a name without a model shows
inline constexpr const char* Sphere = "Sphere";
inline constexpr const char* Cylinder = "Cylinder";  // upright, along y
inline constexpr const char* Capsule = "Capsule";    // upright, along y
inline constexpr const char* Plane = "Plane";        // flat on x-z, facing up
inline constexpr const char* Quad = "Quad";          // flat on x-y, facing -z (towards a camera)

}  // namespace sp::meshes
