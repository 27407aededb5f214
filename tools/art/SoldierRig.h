#pragma once
// The skeleton of the built-in soldier model and its animation clips. Each bone turns its part
// of the body about a joint (the hips, the knees, the shoulders...); a clip gives every bone's
// turn and shift at a moment, and the rig turns that into one matrix per bone, each carrying
// its parents' movement. Clips that do not loop hold their last frame (a fallen soldier).
#include <array>
#include <string_view>

#include <glm/glm.hpp>

namespace sp {

class SoldierRig {
 public:
  enum Bone {
    Root,  // the whole body (it falls about the feet)
    Pelvis,
    Torso,
    Head,
    UpperArmLeft,
    ForearmLeft,
    UpperArmRight,
    ForearmRight,
    ThighLeft,
    ShinLeft,
    ThighRight,
    ShinRight,
    Gun,  // the rifle in his hands
    kBones
  };
  using Matrices = std::array<glm::mat4, kBones>;

  // The bone a bone hangs from (the root hangs from itself), and its name in model files.
  static Bone Parent(Bone bone);
  static const char* Name(Bone bone);
  // Where each joint sits in the model standing at rest (metres, feet at the origin, facing +z).
  static glm::vec3 Joint(Bone bone);
  // The bone matrices of a clip (Poses.h names) `seconds` after it started; an unknown or empty
  // clip gives the rest pose.
  static Matrices Pose(std::string_view clip, float seconds);
};

}  // namespace sp
