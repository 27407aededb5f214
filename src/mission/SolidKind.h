#pragma once
// The kinds of solid a level is built from. Each has its look and its default size (see
// LevelCatalogue.cpp for the names used in content/levels.json):
//   Wall       a concrete wall or slab of any size
//   Sandbags   a low wall of sandbags, cover for a crouching body (3 x 1.1 x 0.8 m)
//   Crate      a wooden crate (1.2 m)
//   Barrel     an oil drum (0.6 x 0.9 x 0.6 m)
//   Container  a shipping container (2.4 x 2.6 x 6 m)
//   Block      a closed building (8 x 6 x 8 m)
//   House      a building to go into: four walls with door gaps and a roof (8 x 3.2 x 6 m)
//   Ramp       a slope rising towards its front (+z before the heading) to the given height
//   Platform   a raised floor to stand on, reached by a ramp or steps
//   Car        a car (1.8 x 1.5 x 4.2 m)
//   Tree       a tree; only its trunk stops bodies and shots
namespace sp {

enum class SolidKind {
  Wall,
  Sandbags,
  Crate,
  Barrel,
  Container,
  Block,
  House,
  Ramp,
  Platform,
  Car,
  Tree
};

}  // namespace sp
