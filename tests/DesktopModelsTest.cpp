// The models of assets/models as the game reads them: every model the game names is there,
// closed towards the outside and of its natural size; the soldier's clips move his body as they
// say; a broken model file is refused with its name and what is wrong.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/ModelFile.h"
#include "platform/content/AssetFolder.h"
#include "platform/gl/MeshLibrary.h"
#include "platform/render/Poses.h"

namespace sp {
namespace {

glm::vec3 At(const MeshVertex& v) {
  return {v.position[0], v.position[1], v.position[2]};
}

MeshLibrary& Library() {
  static MeshLibrary library = [] {
    MeshLibrary loaded;
    std::string error;
    EXPECT_TRUE(loaded.Load(AssetFolder::Path(), error)) << error;
    return loaded;
  }();
  return library;
}

const Model& Soldier() {
  const Model* soldier = Library().Find("Soldier");
  EXPECT_NE(soldier, nullptr);
  static const Model none;
  return soldier ? *soldier : none;
}

}  // namespace

TEST(DesktopModels, EveryModelTheGameNamesIsThereWithOutwardFacesAndItsNaturalSize) {
  struct Named {
    const char* mesh;
    float height;  // from the lowest point to the highest, in metres; 0: not checked
  };
  const Named named[] = {
      {"Cube", 1.0f},    {"Sphere", 1.0f},      {"Cylinder", 1.0f}, {"Capsule", 1.0f},
      {"Plane", 0},      {"Quad", 1.0f},        {"Soldier", 1.86f}, {"Ak47", 0},
      {"MachineGun", 0}, {"Pistol", 0},         {"M416", 0},        {"Mp5", 0},
      {"Sniper", 0},     {"Grenade", 0},        {"Chest", 0},       {"OpenChest", 0},
      {"Car", 1.37f},    {"Crate", 1.0f},       {"Barrel", 0},      {"Building", 6.75f},
      {"Tree", 0},       {"MuzzleFlash", 0.15f}};
  for (const Named& n : named) {
    const Model* model = Library().Find(n.mesh);
    ASSERT_NE(model, nullptr) << n.mesh << " is not in assets/models";
    const MeshData& mesh = model->mesh;
    ASSERT_GE(mesh.indices.size(), 3u) << n.mesh;
    // Each triangle winds so that its face looks the way its corners' normals do.
    int inward = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const MeshVertex& a = mesh.vertices[mesh.indices[i]];
      const glm::vec3 normal = glm::cross(At(mesh.vertices[mesh.indices[i + 1]]) - At(a),
                                          At(mesh.vertices[mesh.indices[i + 2]]) - At(a));
      if (glm::length(normal) < 1e-9f) continue;
      inward += glm::dot(normal, glm::vec3(a.normal[0], a.normal[1], a.normal[2])) < 0;
    }
    EXPECT_EQ(inward, 0) << n.mesh << " has faces turned inwards";
    glm::vec3 low, high;
    mesh.Bounds(low, high);
    if (n.height > 0) {
      EXPECT_NEAR(high.y - low.y, n.height, 0.05f) << n.mesh;
    }
    EXPECT_EQ(model->Rigged(), std::string(n.mesh) == "Soldier") << n.mesh;
  }
  EXPECT_EQ(Library().Find("Teapot"), nullptr);
}

TEST(DesktopModels, TheSoldiersClipsMoveHisBody) {
  const Model& soldier = Soldier();
  auto joint = [&](std::string_view clip, float t, const char* name) {
    return soldier.JointAt(clip, t, name);
  };
  const float headAtRest = joint("", 0, "Head").y;
  EXPECT_NEAR(headAtRest, 1.55f, 0.01f);
  // Standing clips keep his head up.
  for (const char* clip : {poses::Idle, poses::Walk, poses::Run, poses::Aim})
    EXPECT_GT(joint(clip, 0.4f, "Head").y, headAtRest - 0.15f) << clip;
  // A walk swings the legs the opposite ways, and back again half a stride later, on and on.
  const float left = joint(poses::Walk, 0.15f, "ShinLeft").z;
  const float right = joint(poses::Walk, 0.15f, "ShinRight").z;
  EXPECT_LT(left * right, 0) << "the legs swing together";
  EXPECT_LT(joint(poses::Walk, 0.15f + 1 / 3.2f, "ShinLeft").z * left, 0);
  EXPECT_NEAR(joint(poses::Walk, 0.15f + 10 * 2 / 3.2f, "ShinLeft").z, left, 0.01f);
  // Aiming raises the gun to the shoulder.
  EXPECT_GT(joint(poses::Aim, 0.5f, "Gun").y, joint(poses::Idle, 0.5f, "Gun").y + 0.1f);
  // A hit knocks the head back, and he stands straight again when the flinch is over.
  EXPECT_LT(joint(poses::Hit, 0.15f, "Head").z, -0.1f);
  EXPECT_NEAR(joint(poses::Hit, 0.3f, "Head").z, 0, 0.1f);
  // The fall ends with him lying on the ground and stays so.
  EXPECT_GT(joint(poses::Fall, 0.1f, "Head").y, 1.2f);
  for (float t : {1.0f, 5.0f}) {
    EXPECT_LT(joint(poses::Fall, t, "Head").y, 0.45f) << t;
    EXPECT_GT(joint(poses::Fall, t, "Head").y, 0.0f) << t;
  }
  // No clip is the rest pose: every bone matrix is the identity.
  for (const glm::mat4& bone : soldier.Pose("", 1)) EXPECT_EQ(bone, glm::mat4(1));
}

TEST(DesktopModels, ABrokenModelFileIsRefusedWithItsNameAndWhatIsWrong) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("strikepoint-models-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ifstream good(AssetFolder::Path() + "/models/Crate.glb", std::ios::binary);
  const std::string crate((std::istreambuf_iterator<char>(good)), {});
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  };
  const Case cases[] = {
      {"Text.glb", "not a model", "not a glTF binary model"},
      {"Cut.glb", crate.substr(0, crate.size() / 2), "not a glTF binary model"},
      {"Empty.glb", "", "not a glTF binary model"},
  };
  for (const Case& c : cases) {
    const std::string path = (folder / c.name).string();
    std::ofstream(path, std::ios::binary) << c.bytes;
    Model model;
    std::string error;
    EXPECT_FALSE(ModelFile::Read(path, model, error)) << c.name;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  Model model;
  std::string error;
  EXPECT_FALSE(ModelFile::Read((folder / "Missing.glb").string(), model, error));
  EXPECT_NE(error.find("Missing.glb: cannot be opened"), std::string::npos) << error;
  std::filesystem::remove_all(folder);
}

}  // namespace sp
