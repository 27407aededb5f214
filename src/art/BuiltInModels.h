#pragma once
// The shapes a mesh renderer names (platform/render/Meshes.h), made in code: the primitives,
// each filling the unit box, and the game's low-poly models at their natural size in metres,
// standing on their origin and facing +z. The soldier's parts move with the bones of
// SoldierRig; every other model is one rigid piece.
#include <string_view>

#include "platform/gl/MeshBuilder.h"

namespace sp {

class BuiltInModels {
 public:
  // Adds the shape of that name; false for a name that is none of them.
  static bool Build(std::string_view name, MeshBuilder& mesh);
  // Whether the shape is a primitive, which a renderer's size stretches to fill, rather than a
  // model, which it scales.
  static bool IsPrimitive(std::string_view name);
};

}  // namespace sp
