#include "platform/assets/ModelFile.h"

#include <algorithm>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include "platform/assets/FileBytes.h"

namespace sp {
namespace {

using Floats = std::vector<float>;

// The value of one component of an accessor as a float, normalised integers to [0, 1].
float Component(const unsigned char* p, int type, bool normalized) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
      float f;
      std::memcpy(&f, p, sizeof f);
      return f;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return normalized ? *p / 255.0f : *p;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      std::uint16_t v;
      std::memcpy(&v, p, sizeof v);
      return normalized ? v / 65535.0f : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
      std::uint32_t v;
      std::memcpy(&v, p, sizeof v);
      return static_cast<float>(v);
    }
    default:
      return 0;
  }
}

// Every element of an accessor, `width` floats each; false with the reason in `error`.
bool ReadAccessor(const tinygltf::Model& m, int index, int width, Floats& out, std::string& error) {
  if (index < 0 || index >= static_cast<int>(m.accessors.size())) {
    error = "an accessor that does not exist";
    return false;
  }
  const tinygltf::Accessor& a = m.accessors[static_cast<std::size_t>(index)];
  const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
  const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
  if (components != width || size <= 0 || a.bufferView < 0 ||
      a.bufferView >= static_cast<int>(m.bufferViews.size())) {
    error = "an accessor of the wrong shape";
    return false;
  }
  const tinygltf::BufferView& view = m.bufferViews[static_cast<std::size_t>(a.bufferView)];
  if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size())) {
    error = "a buffer that does not exist";
    return false;
  }
  const std::vector<unsigned char>& data = m.buffers[static_cast<std::size_t>(view.buffer)].data;
  const std::size_t element = static_cast<std::size_t>(components * size);
  const std::size_t stride = view.byteStride ? view.byteStride : element;
  const std::size_t start = view.byteOffset + a.byteOffset;
  if (a.count > 0 && (start + (a.count - 1) * stride + element > data.size() ||
                      a.byteOffset + (a.count - 1) * stride + element > view.byteLength)) {
    error = "an accessor reaching past its buffer";
    return false;
  }
  out.resize(a.count * static_cast<std::size_t>(width));
  for (std::size_t i = 0; i < a.count; ++i)
    for (int c = 0; c < width; ++c)
      out[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] =
          Component(&data[start + i * stride + static_cast<std::size_t>(c * size)], a.componentType,
                    a.normalized);
  return true;
}

// The accessor of a vertex attribute, or -1.
int Attribute(const tinygltf::Primitive& p, const char* name) {
  auto it = p.attributes.find(name);
  return it == p.attributes.end() ? -1 : it->second;
}

bool ReadPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& p, MeshData& mesh,
                   std::string& error) {
  if (p.mode != TINYGLTF_MODE_TRIANGLES) {
    error = "a primitive that is not triangles";
    return false;
  }
  const bool tinted = p.material >= 0 && p.material < static_cast<int>(m.materials.size()) &&
                      m.materials[static_cast<std::size_t>(p.material)].name == ModelFile::kTinted;
  Floats positions, normals, colours, joints, indices;
  if (!ReadAccessor(m, Attribute(p, "POSITION"), 3, positions, error) ||
      !ReadAccessor(m, Attribute(p, "NORMAL"), 3, normals, error)) {
    error = "positions and normals: " + error;
    return false;
  }
  const std::size_t count = positions.size() / 3;
  const int colour = Attribute(p, "COLOR_0");
  if (colour >= 0 && !ReadAccessor(m, colour, 4, colours, error) &&
      !ReadAccessor(m, colour, 3, colours, error)) {
    error = "vertex colours: " + error;
    return false;
  }
  const int joint = Attribute(p, "JOINTS_0");
  if (joint >= 0 && !ReadAccessor(m, joint, 4, joints, error)) {
    error = "joints: " + error;
    return false;
  }
  if (!ReadAccessor(m, p.indices, 1, indices, error)) {
    error = "indices: " + error;
    return false;
  }
  const std::size_t colourWidth = colours.size() == count * 4 ? 4 : 3;
  if (normals.size() != count * 3 || (!colours.empty() && colours.size() != count * colourWidth) ||
      (!joints.empty() && joints.size() != count * 4)) {
    error = "vertex attributes of different lengths";
    return false;
  }
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (std::size_t i = 0; i < count; ++i) {
    MeshVertex v{};
    for (int k = 0; k < 3; ++k) {
      v.position[k] = positions[i * 3 + static_cast<std::size_t>(k)];
      v.normal[k] = normals[i * 3 + static_cast<std::size_t>(k)];
      const float c = colours.empty() ? 1 : colours[i * colourWidth + static_cast<std::size_t>(k)];
      v.colour[k] = static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
    }
    v.colour[3] = tinted ? 255 : 0;
    v.bone = joints.empty() ? 0 : joints[i * 4];
    mesh.vertices.push_back(v);
  }
  for (float index : indices) {
    if (index >= static_cast<float>(count)) {
      error = "an index past the last vertex";
      return false;
    }
    mesh.indices.push_back(first + static_cast<std::uint32_t>(index));
  }
  return true;
}

// The skin's joints in their order, each with its parent among them and its rest place.
bool ReadSkin(const tinygltf::Model& m, Model& model, std::string& error) {
  if (m.skins.empty()) return true;
  const tinygltf::Skin& skin = m.skins.front();
  if (skin.joints.size() > static_cast<std::size_t>(Model::kMaxJoints)) {
    error = "more than " + std::to_string(Model::kMaxJoints) + " joints";
    return false;
  }
  Floats inverse;
  if (!ReadAccessor(m, skin.inverseBindMatrices, 16, inverse, error) ||
      inverse.size() != skin.joints.size() * 16) {
    error = "the inverse bind matrices do not match the joints";
    return false;
  }
  std::map<int, int> jointOfNode;
  for (std::size_t j = 0; j < skin.joints.size(); ++j) {
    const int node = skin.joints[j];
    if (node < 0 || node >= static_cast<int>(m.nodes.size())) {
      error = "a joint that is no node";
      return false;
    }
    jointOfNode[node] = static_cast<int>(j);
  }
  model.joints.resize(skin.joints.size());
  for (std::size_t n = 0; n < m.nodes.size(); ++n)
    for (int child : m.nodes[n].children)
      if (jointOfNode.count(child) && jointOfNode.count(static_cast<int>(n)))
        model.joints[static_cast<std::size_t>(jointOfNode[child])].parent =
            jointOfNode[static_cast<int>(n)];
  for (std::size_t j = 0; j < skin.joints.size(); ++j) {
    const tinygltf::Node& node = m.nodes[static_cast<std::size_t>(skin.joints[j])];
    Model::Joint& joint = model.joints[j];
    if (joint.parent >= static_cast<int>(j)) {
      error = "the joint " + node.name + " comes before its parent";
      return false;
    }
    joint.name = node.name;
    if (node.translation.size() == 3)
      joint.translation = glm::vec3(node.translation[0], node.translation[1], node.translation[2]);
    if (node.rotation.size() == 4)
      joint.rotation =
          glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                    static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
    std::copy_n(&inverse[j * 16], 16, &joint.inverseBind[0][0]);
  }
  return true;
}

// One animation channel into its joint's track.
bool ReadChannel(const tinygltf::Model& m, const tinygltf::Animation& a,
                 const tinygltf::AnimationChannel& c, const std::map<int, int>& jointOfNode,
                 Model::Clip& clip, std::string& error) {
  auto joint = jointOfNode.find(c.target_node);
  if (joint == jointOfNode.end() || c.sampler < 0 ||
      c.sampler >= static_cast<int>(a.samplers.size())) {
    error = "a channel of no joint";
    return false;
  }
  const tinygltf::AnimationSampler& s = a.samplers[static_cast<std::size_t>(c.sampler)];
  if (s.interpolation == "CUBICSPLINE") {
    error = "cubic spline keys (only LINEAR and STEP are read)";
    return false;
  }
  Model::Track& track = clip.tracks[static_cast<std::size_t>(joint->second)];
  Floats times, values;
  const bool rotation = c.target_path == "rotation";
  if (!rotation && c.target_path != "translation") return true;  // scale: models keep theirs
  if (!ReadAccessor(m, s.input, 1, times, error) ||
      !ReadAccessor(m, s.output, rotation ? 4 : 3, values, error) ||
      values.size() != times.size() * (rotation ? 4 : 3) ||
      !std::is_sorted(times.begin(), times.end())) {
    error = "keys of " + c.target_path + ": " + (error.empty() ? "out of order" : error);
    return false;
  }
  for (float t : times) clip.seconds = std::max(clip.seconds, t);
  for (std::size_t i = 0; i < times.size(); ++i) {
    if (rotation)
      track.rotations.emplace_back(values[i * 4 + 3], values[i * 4], values[i * 4 + 1],
                                   values[i * 4 + 2]);
    else
      track.translations.emplace_back(values[i * 3], values[i * 3 + 1], values[i * 3 + 2]);
  }
  (rotation ? track.rotationTimes : track.translationTimes) = times;
  return true;
}

bool ReadAnimations(const tinygltf::Model& m, Model& model, std::string& error) {
  if (m.animations.empty()) return true;
  if (m.skins.empty()) {
    error = "animations without a skin";
    return false;
  }
  std::map<int, int> jointOfNode;
  for (std::size_t j = 0; j < m.skins.front().joints.size(); ++j)
    jointOfNode[m.skins.front().joints[j]] = static_cast<int>(j);
  for (const tinygltf::Animation& a : m.animations) {
    Model::Clip clip;
    clip.tracks.resize(model.joints.size());
    const tinygltf::Value& loop = a.extras.Get("loop");
    clip.loops = loop.IsBool() && loop.Get<bool>();
    for (const tinygltf::AnimationChannel& c : a.channels)
      if (!ReadChannel(m, a, c, jointOfNode, clip, error)) {
        error = "the animation \"" + a.name + "\": " + error;
        return false;
      }
    model.clips[a.name] = std::move(clip);
  }
  return true;
}

}  // namespace

bool ModelFile::Read(const std::string& path, Model& model, std::string& error) {
  std::string bytes;
  if (!FileBytes::Read(path, bytes, error)) return false;
  tinygltf::TinyGLTF loader;
  tinygltf::Model m;
  std::string warning;
  if (!loader.LoadBinaryFromMemory(&m, &error, &warning,
                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<unsigned>(bytes.size()))) {
    error = path + ": not a glTF binary model (" + error + ")";
    return false;
  }
  model = Model{};
  if (m.meshes.empty()) {
    error = path + ": no mesh";
    return false;
  }
  for (const tinygltf::Primitive& p : m.meshes.front().primitives)
    if (!ReadPrimitive(m, p, model.mesh, error)) {
      error = path + ": " + error;
      return false;
    }
  if (model.mesh.indices.empty()) {
    error = path + ": no triangles";
    return false;
  }
  if (!ReadSkin(m, model, error) || !ReadAnimations(m, model, error)) {
    error = path + ": " + error;
    return false;
  }
  for (const MeshVertex& v : model.mesh.vertices)
    if (v.bone >= static_cast<float>(std::max<std::size_t>(1, model.joints.size()))) {
      error = path + ": a vertex moves with a joint the skin does not have";
      return false;
    }
  return true;
}

}  // namespace sp
