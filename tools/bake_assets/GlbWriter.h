#pragma once
// Writes a model as a glTF 2.0 binary file (.glb), as the game's ModelFile reads it back: the
// triangles in two primitives by material ("Tinted", dyed with the renderer's colour, and
// "Own"), vertex colours, and for a rigged model its joints as a node tree with a skin and its
// animation clips as sampled keys.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/assets/MeshData.h"

namespace sp {

class GlbWriter {
 public:
  struct Joint {
    std::string name;
    int parent = -1;    // an index of an earlier joint, -1 for the root
    glm::vec3 rest{0};  // where the joint sits at rest, in the model's space
  };
  struct Key {
    glm::vec3 translation;  // from the parent's joint
    glm::quat rotation;
  };
  struct Clip {
    std::string name;
    bool loops = false;
    std::vector<float> times;
    std::vector<std::vector<Key>> keys;  // per time, one key per joint
  };

  // False with the reason in `error` when the file cannot be written.
  static bool Write(const std::string& path, const MeshData& mesh, const std::vector<Joint>& joints,
                    const std::vector<Clip>& clips, std::string& error);
};

}  // namespace sp
