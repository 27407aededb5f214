#include "platform/gl/BlobShadows.h"

#include <epoxy/gl.h>

#include <cmath>

#include <glm/gtc/type_ptr.hpp>

namespace sp {
namespace {

// Things whose footprint is wider than this (metres) get no disc: walls, houses.
constexpr float kWidest = 6;
// Only what reaches this near the ground (metres) stands on it.
constexpr float kStanding = 0.3f;
// How high the disc floats, over roads and pads laid on the ground.
constexpr float kLift = 0.07f;

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 colour;
uniform mat4 viewProjection;
out float vShade;
void main() {
  Instance it = instances[gl_InstanceID];
  vShade = colour.a * it.material.a;
  gl_Position = viewProjection * (it.model * vec4(position, 1.0));
}
)";

constexpr const char* kFragment = R"(
in float vShade;
layout(location = 0) out vec4 fragColour;
void main() { fragColour = vec4(0.0, 0.0, 0.0, vShade); }
)";

}  // namespace

bool BlobShadows::Build(bool desktopGl, std::string& error) {
  if (!program_.Build(desktopGl, std::string(InstanceBuffer::Glsl()) + kVertex, kFragment, error))
    return false;
  InstanceBuffer::Connect(program_.Id());
  // A disc of unit diameter on the ground: dark out to the footprint's edge, then fading out.
  constexpr int kSegments = 20;
  MeshData mesh;
  mesh.vertices.push_back({{0, 0, 0}, {0, 1, 0}, {0, 0, 0, 255}, 0});
  for (int i = 0; i < kSegments; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kSegments;
    const float x = std::sin(a), z = std::cos(a);
    mesh.vertices.push_back({{0.42f * x, 0, 0.42f * z}, {0, 1, 0}, {0, 0, 0, 255}, 0});
    mesh.vertices.push_back({{0.5f * x, 0, 0.5f * z}, {0, 1, 0}, {0, 0, 0, 0}, 0});
  }
  // Wound as the renderer's faces are, so that the discs face up.
  for (std::uint32_t i = 0; i < kSegments; ++i) {
    const std::uint32_t inner = 1 + 2 * i, next = 1 + 2 * ((i + 1) % kSegments);
    mesh.indices.insert(mesh.indices.end(), {0, inner, next});
    mesh.indices.insert(mesh.indices.end(), {inner, inner + 1, next + 1});
    mesh.indices.insert(mesh.indices.end(), {inner, next + 1, next});
  }
  disc_.emplace(mesh);
  return true;
}

bool BlobShadows::Under(const glm::mat4& model, const glm::vec3& low, const glm::vec3& high,
                        InstanceBuffer::Instance& disc) {
  const glm::vec3 size = high - low;
  const glm::vec3 middle = glm::vec3(model * glm::vec4((low + high) * 0.5f, 1));
  const float bottom = (model * glm::vec4(low, 1)).y;
  // The mesh's own width and depth as they lie on the ground.
  glm::vec3 across = glm::vec3(model * glm::vec4(size.x, 0, 0, 0));
  glm::vec3 along = glm::vec3(model * glm::vec4(0, 0, size.z, 0));
  across.y = along.y = 0;
  if (bottom > kStanding || glm::length(across) > kWidest || glm::length(along) > kWidest)
    return false;
  // A little wider than the footprint, just above the ground and what lies flat on it.
  disc.model = glm::mat4(glm::vec4(across * 1.6f, 0), glm::vec4(0, 1, 0, 0),
                         glm::vec4(along * 1.6f, 0), glm::vec4(middle.x, kLift, middle.z, 1));
  disc.material = glm::vec4(0, 0, 0, 0.6f);
  disc.extra = glm::vec4(0);
  return true;
}

void BlobShadows::Draw(const InstanceBuffer& buffer,
                       const std::vector<InstanceBuffer::Range>& ranges,
                       const glm::mat4& viewProjection) const {
  if (ranges.empty()) return;
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("viewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -4);
  for (const InstanceBuffer::Range& r : ranges) {
    buffer.Bind(r);
    disc_->Draw(r.count);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace sp
