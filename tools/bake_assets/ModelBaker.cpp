#include "bake_assets/ModelBaker.h"

#include <cmath>
#include <filesystem>
#include <iostream>

#include <glm/gtc/matrix_transform.hpp>

#include "art/BuiltInModels.h"
#include "art/SoldierRig.h"
#include "bake_assets/GlbWriter.h"
#include "platform/render/Poses.h"

namespace sp {
namespace {

constexpr float kPi = 3.14159265f;
// Keys a second; the joints are blended in between.
constexpr float kKeysPerSecond = 30;

struct ClipPlan {
  const char* name;
  float seconds;  // one cycle of a looping clip, or the whole of one that plays once
  bool loops;
};

// One cycle of each looping clip is where its movements meet again: the breath of idle and aim
// (1.8 rad/s, and aim's sway at half of it), the strides of walking and running.
constexpr ClipPlan kClips[] = {
    {poses::Idle, 2 * kPi / 1.8f, true}, {poses::Walk, 2 / 3.2f, true},
    {poses::Run, 2 / 4.8f, true},        {poses::Aim, 2 * kPi / 0.9f, true},
    {poses::Hit, 0.3f, false},           {poses::Fall, 0.9f, false},
};

std::vector<GlbWriter::Joint> SoldierJoints() {
  std::vector<GlbWriter::Joint> joints;
  for (int b = 0; b < SoldierRig::kBones; ++b) {
    const auto bone = static_cast<SoldierRig::Bone>(b);
    joints.push_back({SoldierRig::Name(bone), b == SoldierRig::Root ? -1 : SoldierRig::Parent(bone),
                      SoldierRig::Joint(bone)});
  }
  return joints;
}

// The pose at one moment as each joint's place under its parent.
std::vector<GlbWriter::Key> KeysAt(std::string_view clip, float t) {
  const SoldierRig::Matrices pose = SoldierRig::Pose(clip, t);
  std::array<glm::mat4, SoldierRig::kBones> world;
  std::vector<GlbWriter::Key> keys;
  for (int b = 0; b < SoldierRig::kBones; ++b) {
    const auto bone = static_cast<SoldierRig::Bone>(b);
    world[static_cast<std::size_t>(b)] =
        pose[static_cast<std::size_t>(b)] * glm::translate(glm::mat4(1), SoldierRig::Joint(bone));
    const glm::mat4 local =
        b == SoldierRig::Root
            ? world[0]
            : glm::inverse(world[static_cast<std::size_t>(SoldierRig::Parent(bone))]) *
                  world[static_cast<std::size_t>(b)];
    keys.push_back({glm::vec3(local[3]), glm::normalize(glm::quat_cast(glm::mat3(local)))});
  }
  return keys;
}

std::vector<GlbWriter::Clip> SoldierClips() {
  std::vector<GlbWriter::Clip> clips;
  for (const ClipPlan& plan : kClips) {
    GlbWriter::Clip clip{plan.name, plan.loops, {}, {}};
    const int steps = std::max(1, static_cast<int>(std::ceil(plan.seconds * kKeysPerSecond)));
    for (int i = 0; i <= steps; ++i) {
      const float t = plan.seconds * static_cast<float>(i) / static_cast<float>(steps);
      clip.times.push_back(t);
      clip.keys.push_back(KeysAt(plan.name, t));
      // Turns keep to one side of the sphere, so keys blend the short way round.
      if (i > 0)
        for (std::size_t j = 0; j < clip.keys.back().size(); ++j)
          if (glm::dot(clip.keys.back()[j].rotation, clip.keys[clip.keys.size() - 2][j].rotation) <
              0)
            clip.keys.back()[j].rotation = -clip.keys.back()[j].rotation;
    }
    clips.push_back(std::move(clip));
  }
  return clips;
}

}  // namespace

bool ModelBaker::Bake(const std::string& assetsFolder, std::string& error) {
  const std::string folder = assetsFolder + "/models";
  std::filesystem::create_directories(folder);
  for (const BuiltInModels::Shape& shape : BuiltInModels::All()) {
    MeshBuilder mesh;
    shape.build(mesh);
    const bool soldier = shape.name == "Soldier";
    const std::string path = folder + "/" + shape.name + ".glb";
    if (!GlbWriter::Write(path, mesh, soldier ? SoldierJoints() : std::vector<GlbWriter::Joint>{},
                          soldier ? SoldierClips() : std::vector<GlbWriter::Clip>{}, error))
      return false;
    std::cout << path << ": " << mesh.indices.size() / 3 << " triangles\n";
  }
  return true;
}

}  // namespace sp
