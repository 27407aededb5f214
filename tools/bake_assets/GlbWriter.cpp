#include "bake_assets/GlbWriter.h"

#include <algorithm>
#include <cstring>
#include <fstream>

// As the game builds tinygltf: models carry no pictures.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include "platform/assets/ModelFile.h"

namespace sp {
namespace {

// Appends raw data as a buffer view and an accessor over it; returns the accessor.
int AddAccessor(tinygltf::Model& m, const void* data, std::size_t bytes, int componentType,
                int type, std::size_t count, int target, bool normalized = false) {
  std::vector<unsigned char>& buffer = m.buffers[0].data;
  while (buffer.size() % 4) buffer.push_back(0);
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = buffer.size();
  view.byteLength = bytes;
  view.target = target;
  const auto* p = static_cast<const unsigned char*>(data);
  buffer.insert(buffer.end(), p, p + bytes);
  m.bufferViews.push_back(view);
  tinygltf::Accessor a;
  a.bufferView = static_cast<int>(m.bufferViews.size() - 1);
  a.componentType = componentType;
  a.type = type;
  a.count = count;
  a.normalized = normalized;
  m.accessors.push_back(a);
  return static_cast<int>(m.accessors.size() - 1);
}

int AddFloats(tinygltf::Model& m, const std::vector<float>& values, int type, int width,
              int target = 0) {
  const int a = AddAccessor(m, values.data(), values.size() * sizeof(float),
                            TINYGLTF_COMPONENT_TYPE_FLOAT, type, values.size() / width, target);
  std::vector<double> low(static_cast<std::size_t>(width), 1e30), high(low.size(), -1e30);
  for (std::size_t i = 0; i < values.size(); ++i) {
    low[i % low.size()] = std::min<double>(low[i % low.size()], values[i]);
    high[i % low.size()] = std::max<double>(high[i % low.size()], values[i]);
  }
  m.accessors[static_cast<std::size_t>(a)].minValues = low;
  m.accessors[static_cast<std::size_t>(a)].maxValues = high;
  return a;
}

// The triangles whose vertices are tinted (or not) as one primitive.
void AddPrimitive(tinygltf::Model& m, const MeshData& mesh, bool tinted, bool rigged) {
  std::vector<float> positions, normals;
  std::vector<std::uint8_t> colours, joints, weights;
  std::vector<std::uint16_t> indices;
  std::vector<int> remap(mesh.vertices.size(), -1);
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    const std::uint32_t first = mesh.indices[i - i % 3];
    if ((mesh.vertices[first].colour[3] == 255) != tinted) continue;
    const std::uint32_t v = mesh.indices[i];
    if (remap[v] < 0) {
      remap[v] = static_cast<int>(positions.size() / 3);
      const MeshVertex& x = mesh.vertices[v];
      positions.insert(positions.end(), x.position, x.position + 3);
      normals.insert(normals.end(), x.normal, x.normal + 3);
      colours.insert(colours.end(), {x.colour[0], x.colour[1], x.colour[2], 255});
      joints.insert(joints.end(), {static_cast<std::uint8_t>(x.bone), 0, 0, 0});
      weights.insert(weights.end(), {255, 0, 0, 0});
    }
    indices.push_back(static_cast<std::uint16_t>(remap[v]));
  }
  if (indices.empty()) return;
  tinygltf::Primitive p;
  p.mode = TINYGLTF_MODE_TRIANGLES;
  p.material = tinted ? 0 : 1;
  p.attributes["POSITION"] =
      AddFloats(m, positions, TINYGLTF_TYPE_VEC3, 3, TINYGLTF_TARGET_ARRAY_BUFFER);
  p.attributes["NORMAL"] =
      AddFloats(m, normals, TINYGLTF_TYPE_VEC3, 3, TINYGLTF_TARGET_ARRAY_BUFFER);
  m.accessors.back().minValues.clear(), m.accessors.back().maxValues.clear();
  const std::size_t count = positions.size() / 3;
  p.attributes["COLOR_0"] =
      AddAccessor(m, colours.data(), colours.size(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                  TINYGLTF_TYPE_VEC4, count, TINYGLTF_TARGET_ARRAY_BUFFER, true);
  if (rigged) {
    p.attributes["JOINTS_0"] =
        AddAccessor(m, joints.data(), joints.size(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                    TINYGLTF_TYPE_VEC4, count, TINYGLTF_TARGET_ARRAY_BUFFER);
    p.attributes["WEIGHTS_0"] =
        AddAccessor(m, weights.data(), weights.size(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                    TINYGLTF_TYPE_VEC4, count, TINYGLTF_TARGET_ARRAY_BUFFER, true);
  }
  p.indices =
      AddAccessor(m, indices.data(), indices.size() * 2, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                  TINYGLTF_TYPE_SCALAR, indices.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
  m.meshes[0].primitives.push_back(p);
}

// The joints as nodes 1.. under the model's node, with the skin over them.
void AddSkin(tinygltf::Model& m, const std::vector<GlbWriter::Joint>& joints) {
  tinygltf::Skin skin;
  std::vector<float> inverse;
  for (std::size_t j = 0; j < joints.size(); ++j) {
    tinygltf::Node node;
    node.name = joints[j].name;
    const glm::vec3 from = joints[j].parent < 0
                               ? glm::vec3(0)
                               : joints[static_cast<std::size_t>(joints[j].parent)].rest;
    const glm::vec3 t = joints[j].rest - from;
    node.translation = {t.x, t.y, t.z};
    m.nodes.push_back(node);
    const int index = static_cast<int>(m.nodes.size() - 1);
    skin.joints.push_back(index);
    if (joints[j].parent < 0)
      m.scenes[0].nodes.push_back(index);
    else
      m.nodes[static_cast<std::size_t>(skin.joints[static_cast<std::size_t>(joints[j].parent)])]
          .children.push_back(index);
    const float column[16] = {
        1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -joints[j].rest.x, -joints[j].rest.y, -joints[j].rest.z,
        1};
    inverse.insert(inverse.end(), column, column + 16);
  }
  skin.inverseBindMatrices =
      AddAccessor(m, inverse.data(), inverse.size() * sizeof(float), TINYGLTF_COMPONENT_TYPE_FLOAT,
                  TINYGLTF_TYPE_MAT4, joints.size(), 0);
  skin.skeleton = skin.joints.front();
  m.skins.push_back(skin);
  m.nodes[0].skin = 0;
}

// A clip's keys, a channel for each joint that moves in it.
void AddClip(tinygltf::Model& m, const GlbWriter::Clip& clip, std::size_t joints) {
  tinygltf::Animation a;
  a.name = clip.name;
  tinygltf::Value::Object extras;
  extras["loop"] = tinygltf::Value(clip.loops);
  a.extras = tinygltf::Value(extras);
  const int times = AddFloats(m, clip.times, TINYGLTF_TYPE_SCALAR, 1);
  for (std::size_t j = 0; j < joints; ++j) {
    std::vector<float> moves, turns;
    bool moved = false, turned = false;
    const GlbWriter::Key& first = clip.keys.front()[j];
    for (const auto& keys : clip.keys) {
      const GlbWriter::Key& k = keys[j];
      moves.insert(moves.end(), {k.translation.x, k.translation.y, k.translation.z});
      turns.insert(turns.end(), {k.rotation.x, k.rotation.y, k.rotation.z, k.rotation.w});
      moved = moved || glm::length(k.translation - first.translation) > 1e-5f;
      turned = turned || std::abs(glm::dot(k.rotation, first.rotation)) < 1 - 1e-7f;
    }
    const int node = static_cast<int>(j + 1);
    auto channel = [&](const std::vector<float>& values, int type, int width, const char* path) {
      tinygltf::AnimationSampler s;
      s.input = times;
      s.output = AddFloats(m, values, type, width);
      s.interpolation = "LINEAR";
      a.samplers.push_back(s);
      tinygltf::AnimationChannel c;
      c.sampler = static_cast<int>(a.samplers.size() - 1);
      c.target_node = node;
      c.target_path = path;
      a.channels.push_back(c);
    };
    // A joint still through the clip keeps one key, so the clip sets it all the same.
    if (moved ||
        first.translation != glm::vec3(m.nodes[j + 1].translation[0], m.nodes[j + 1].translation[1],
                                       m.nodes[j + 1].translation[2]))
      channel(moves, TINYGLTF_TYPE_VEC3, 3, "translation");
    if (turned || std::abs(first.rotation.w) < 1 - 1e-7f)
      channel(turns, TINYGLTF_TYPE_VEC4, 4, "rotation");
  }
  m.animations.push_back(a);
}

}  // namespace

bool GlbWriter::Write(const std::string& path, const MeshData& mesh,
                      const std::vector<Joint>& joints, const std::vector<Clip>& clips,
                      std::string& error) {
  if (mesh.vertices.size() > 65535) {
    error = path + ": more vertices than 16-bit indices reach";
    return false;
  }
  tinygltf::Model m;
  m.asset.version = "2.0";
  m.asset.generator = "Strikepoint bake_assets";
  m.buffers.resize(1);
  m.scenes.resize(1);
  m.defaultScene = 0;
  for (const char* name : {ModelFile::kTinted, "Own"}) {
    tinygltf::Material material;
    material.name = name;
    material.pbrMetallicRoughness.metallicFactor = 0;
    m.materials.push_back(material);
  }
  m.meshes.resize(1);
  tinygltf::Node body;
  body.name = "Body";
  body.mesh = 0;
  m.nodes.push_back(body);
  m.scenes[0].nodes.push_back(0);
  AddPrimitive(m, mesh, true, !joints.empty());
  AddPrimitive(m, mesh, false, !joints.empty());
  if (!joints.empty()) AddSkin(m, joints);
  for (const Clip& clip : clips) AddClip(m, clip, joints.size());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  tinygltf::TinyGLTF writer;
  if (!out || !writer.WriteGltfSceneToStream(&m, out, false, true)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace sp
