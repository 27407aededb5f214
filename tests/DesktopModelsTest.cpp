// The models made in code: every shape a mesh renderer can name is built, closed towards the
// outside, and of its natural size; the soldier's clips move his body as they say.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "art/BuiltInModels.h"
#include "art/SoldierRig.h"
#include "platform/gl/PictureBook.h"
#include "platform/render/Meshes.h"
#include "platform/render/Poses.h"

namespace sp {
namespace {

glm::vec3 At(const MeshVertex& v) {
  return {v.position[0], v.position[1], v.position[2]};
}

// Where a joint of the rest pose goes in a clip at a moment.
glm::vec3 JointIn(std::string_view clip, float seconds, SoldierRig::Bone bone) {
  const glm::mat4 m = SoldierRig::Pose(clip, seconds)[bone];
  return glm::vec3(m * glm::vec4(SoldierRig::Joint(bone), 1));
}

}  // namespace

TEST(DesktopModels, EveryNamedShapeIsBuiltWithOutwardFacesAndItsNaturalSize) {
  struct Size {
    const char* mesh;
    float height;  // from the lowest point to the highest, in metres
  };
  const Size natural[] = {{meshes::Soldier, 1.86f},
                          {meshes::Crate, 1.0f},
                          {meshes::Building, 6.75f},
                          {meshes::Car, 1.37f},
                          {meshes::Cube, 1.0f}};
  for (const char* name : meshes::kAll) {
    MeshBuilder mesh;
    ASSERT_TRUE(BuiltInModels::Build(name, mesh)) << name << " is not built";
    ASSERT_GE(mesh.indices.size(), 3u) << name;
    // Each triangle winds so that its face looks the way its corners' normals do.
    int inward = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const MeshVertex& a = mesh.vertices[mesh.indices[i]];
      const glm::vec3 n = glm::cross(At(mesh.vertices[mesh.indices[i + 1]]) - At(a),
                                     At(mesh.vertices[mesh.indices[i + 2]]) - At(a));
      if (glm::length(n) < 1e-9f) continue;
      inward += glm::dot(n, glm::vec3(a.normal[0], a.normal[1], a.normal[2])) < 0;
    }
    EXPECT_EQ(inward, 0) << name << " has faces turned inwards";
    glm::vec3 low, high;
    mesh.Bounds(low, high);
    for (const Size& s : natural) {
      if (std::string(s.mesh) == name) {
        EXPECT_NEAR(high.y - low.y, s.height, 0.05f) << name;
      }
    }
  }
  MeshBuilder none;
  EXPECT_FALSE(BuiltInModels::Build("Teapot", none));
}

TEST(DesktopModels, TheSoldiersClipsMoveHisBody) {
  const float headAtRest = SoldierRig::Joint(SoldierRig::Head).y;
  // Standing clips keep his head up.
  for (const char* clip : {poses::Idle, poses::Walk, poses::Run, poses::Aim})
    EXPECT_GT(JointIn(clip, 0.4f, SoldierRig::Head).y, headAtRest - 0.15f) << clip;
  // A walk swings the legs the opposite ways, and back again half a stride later.
  const float left = JointIn(poses::Walk, 0.15f, SoldierRig::ShinLeft).z;
  const float right = JointIn(poses::Walk, 0.15f, SoldierRig::ShinRight).z;
  EXPECT_GT(left * right < 0 ? 1 : 0, 0) << "the legs swing together";
  EXPECT_LT(JointIn(poses::Walk, 0.15f + 1 / 3.2f, SoldierRig::ShinLeft).z * left, 0);
  // A hit knocks the head back, and he stands straight again when the flinch is over.
  EXPECT_LT(JointIn(poses::Hit, 0.15f, SoldierRig::Head).z, -0.1f);
  EXPECT_NEAR(JointIn(poses::Hit, 0.3f, SoldierRig::Head).z, 0, 0.1f);
  // The fall ends with him lying on the ground and stays so.
  EXPECT_GT(JointIn(poses::Fall, 0.1f, SoldierRig::Head).y, 1.2f);
  for (float t : {1.0f, 5.0f}) {
    EXPECT_LT(JointIn(poses::Fall, t, SoldierRig::Head).y, 0.45f) << t;
    EXPECT_GT(JointIn(poses::Fall, t, SoldierRig::Head).y, 0.0f) << t;
  }
  // No clip is the rest pose.
  EXPECT_EQ(SoldierRig::Pose("", 1)[SoldierRig::Head], glm::mat4(1));
}

TEST(DesktopModels, NoPictureIsAddedTwice) {
  EXPECT_EQ(PictureBook::Duplicates(), std::vector<std::string>{});
  EXPECT_NE(PictureBook::Find("crosshair"), nullptr);
}

}  // namespace sp
