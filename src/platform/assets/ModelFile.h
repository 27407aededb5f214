#pragma once
// Reads a model of assets/models/ from a glTF 2.0 binary file (.glb): the triangles of its first
// mesh (positions, normals, vertex colours COLOR_0; a primitive whose material is named
// "Tinted" takes the colour of the renderer that draws it), and, when it has a skin, the joints
// (JOINTS_0, the first joint of a vertex moves it) and the animations as clips by name (an
// animation whose extras say "loop": true repeats).
#include <string>

#include "platform/assets/Model.h"

namespace sp {

class ModelFile {
 public:
  static constexpr const char* kTinted = "Tinted";

  // False, with what is wrong in `error`, for a file that is missing or not such a model.
  static bool Read(const std::string& path, Model& model, std::string& error);
};

}  // namespace sp
