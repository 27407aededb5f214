#pragma once
// A model as assets/ gives it: its triangles and, for a model with a skeleton (the soldier), its
// joints and animation clips. A joint turns and shifts its part of the body about its parent;
// a clip gives each joint's place at moments of its timeline, in between they are blended. A
// looping clip repeats; the others hold their last moment (a fallen soldier stays down).
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/assets/MeshData.h"

namespace sp {

class Model {
 public:
  // The most joints a model may have (the shaders' bone matrices).
  static constexpr int kMaxJoints = 16;
  using Matrices = std::array<glm::mat4, kMaxJoints>;

  struct Joint {
    std::string name;
    int parent = -1;  // an index into the joints, -1 for a root
    glm::vec3 translation{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::mat4 inverseBind{1};
  };
  // One joint's keys; an empty list of keys keeps the joint where it rests.
  struct Track {
    std::vector<float> translationTimes, rotationTimes;
    std::vector<glm::vec3> translations;
    std::vector<glm::quat> rotations;
  };
  struct Clip {
    float seconds = 0;
    bool loops = false;
    std::vector<Track> tracks;  // one per joint
  };

  MeshData mesh;
  std::vector<Joint> joints;  // parents before their children
  std::map<std::string, Clip, std::less<>> clips;

  bool Rigged() const { return !joints.empty(); }
  // The bone matrices of a clip `seconds` after it started (identity for unused slots); an
  // unknown or empty clip gives the rest pose.
  Matrices Pose(std::string_view clip, float seconds) const;
  // Where a joint sits in that pose (metres, in the model's space).
  glm::vec3 JointAt(std::string_view clip, float seconds, std::string_view joint) const;

 private:
  // Every joint's placement in the model's space at a moment of a clip (or at rest).
  std::vector<glm::mat4> World(const Clip* clip, float seconds) const;
};

}  // namespace sp
