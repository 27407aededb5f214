#pragma once
// The game's models, made in code: the primitives, each filling the unit box (a renderer's size
// stretches them), and the low-poly models at their natural size in metres, standing on their
// origin and facing +z (a renderer's size scales them). The soldier's parts move with the bones
// of SoldierRig; every other model is one rigid piece.
#include <functional>
#include <string>
#include <vector>

#include "art/MeshBuilder.h"

namespace sp {

class BuiltInModels {
 public:
  struct Shape {
    std::string name;  // the model's asset name
    std::function<void(MeshBuilder&)> build;
  };
  // Every model, in the order they are made.
  static std::vector<Shape> All();
};

}  // namespace sp
