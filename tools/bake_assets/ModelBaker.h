#pragma once
// Bakes the models made in code (BuiltInModels) into assets/models/NAME.glb, the soldier with
// his skeleton and every clip of SoldierRig sampled into keys.
#include <string>

namespace sp {

class ModelBaker {
 public:
  // False with the reason in `error` when a file cannot be written.
  static bool Bake(const std::string& assetsFolder, std::string& error);
};

}  // namespace sp
