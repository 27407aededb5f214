#pragma once
// The limit a frame is measured against: the same triangles as the frame's 3D view (every shown
// mesh, from the same camera) and the same UI triangles, each set in one buffer drawn by one
// call with a shader that only writes a flat colour, the 3D view depth-tested over a sky that
// covers the screen. What the frame costs above this is the renderer's own work.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/content/AssetFolder.h"
#include "platform/core/Runtime.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/ModelPreview.h"

namespace sp::bench {

class LimitFrame {
 public:
  // Takes the shown meshes of the runtime as they stand now, placed in the world, and the UI's
  // triangles (x, y pairs in window pixels).
  LimitFrame(bool desktopGl, const Runtime& runtime, const std::vector<float>& ui) {
    const char* vertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 transform;
void main() { gl_Position = transform * vec4(position, 1.0); }
)";
    const char* fragment = R"(
uniform vec4 colour;
layout(location = 0) out vec4 fragColour;
void main() { fragColour = colour; }
)";
    if (!program_.Build(desktopGl, vertex, fragment, error_)) return;
    std::vector<float> world;
    for (const Component* c : runtime.AllDrawables())
      if (auto* r = dynamic_cast<const MeshRenderer*>(c); r && r->IsActiveAndEnabled() &&
                                                          r->opacity > 0 &&
                                                          !r->Object().GetComponent<ModelPreview>())
        AddMesh(*r, world);
    triangles3d_ = static_cast<int>(world.size() / 9);
    std::vector<float> flat;
    for (std::size_t i = 0; i + 1 < ui.size(); i += 2)
      flat.insert(flat.end(), {ui[i], ui[i + 1], 0});
    uiVertices_ = static_cast<int>(ui.size() / 2);
    Upload(world, world3d_);
    Upload(flat, ui_);
    // One triangle over the screen at the far plane, for the sky.
    Upload({-1, -1, 1, 3, -1, 1, -1, 3, 1}, sky_);
  }
  ~LimitFrame() {
    for (const Mesh* m : {&world3d_, &ui_, &sky_}) {
      glDeleteBuffers(1, &m->vbo);
      glDeleteVertexArrays(1, &m->vao);
    }
  }
  const std::string& Error() const { return error_; }
  int Triangles() const { return triangles3d_ + uiVertices_ / 3; }

  // Draws the frame: the view from `viewProjection` into the viewport, then the UI over the
  // window of that size.
  void Draw(const glm::mat4& viewProjection, int x, int y, int width, int height, int windowWidth,
            int windowHeight) const {
    program_.Use();
    glViewport(0, 0, windowWidth, windowHeight);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(x, y, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    Draw(world3d_, triangles3d_ * 3, viewProjection, {0.5f, 0.5f, 0.5f, 1});
    Draw(sky_, 3, glm::mat4(1), {0.4f, 0.6f, 0.9f, 1});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, windowWidth, windowHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Window pixels (origin top left) to clip space.
    glm::mat4 pixels(1);
    pixels[0][0] = 2.0f / static_cast<float>(windowWidth);
    pixels[1][1] = -2.0f / static_cast<float>(windowHeight);
    pixels[3] = glm::vec4(-1, 1, 0, 1);
    Draw(ui_, uiVertices_, pixels, {1, 1, 1, 0.5f});
    glDisable(GL_BLEND);
  }

 private:
  struct Mesh {
    unsigned vao = 0, vbo = 0;
  };
  // The mesh of a renderer in world space, posed as it stands.
  // The game's models, read once from assets/.
  static const MeshLibrary& Models() {
    static const MeshLibrary library = [] {
      MeshLibrary loaded;
      std::string error;
      loaded.Load(AssetFolder::Path(), error);
      return loaded;
    }();
    return library;
  }
  static void AddMesh(const MeshRenderer& r, std::vector<float>& out) {
    const Model* found = Models().Find(r.mesh);
    if (!found) found = Models().Find(meshes::Cube);
    if (!found) return;
    const MeshData& mesh = found->mesh;
    const SceneObject& o = r.Object();
    const Vec3 p = o.Position(), x = o.TransformPoint({1, 0, 0}) - p,
               y = o.TransformPoint({0, 1, 0}) - p, z = o.TransformPoint({0, 0, 1}) - p;
    const glm::mat4 world(glm::vec4(x.x, x.y, x.z, 0), glm::vec4(y.x, y.y, y.z, 0),
                          glm::vec4(z.x, z.y, z.z, 0), glm::vec4(p.x, p.y, p.z, 1));
    glm::mat4 model = world;
    model = glm::translate(model, glm::vec3(r.center.x, r.center.y, r.center.z));
    model = glm::scale(model, glm::vec3(r.size.x, r.size.y, r.size.z));
    const Model::Matrices bones = found->Pose(r.pose, r.PoseTime());
    const bool rigged = found->Rigged();
    for (std::uint32_t index : mesh.indices) {
      const MeshVertex& v = mesh.vertices[index];
      glm::vec4 at(v.position[0], v.position[1], v.position[2], 1);
      if (rigged) at = bones[static_cast<std::size_t>(v.bone + 0.5f)] * at;
      at = model * at;
      out.insert(out.end(), {at.x, at.y, at.z});
    }
  }
  static void Upload(const std::vector<float>& xyz, Mesh& mesh) {
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(xyz.size() * sizeof(float)), xyz.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
  }
  void Draw(const Mesh& mesh, int vertices, const glm::mat4& transform,
            const glm::vec4& colour) const {
    if (vertices <= 0) return;
    glUniformMatrix4fv(program_.Uniform("transform"), 1, GL_FALSE, glm::value_ptr(transform));
    glUniform4fv(program_.Uniform("colour"), 1, glm::value_ptr(colour));
    glBindVertexArray(mesh.vao);
    glDrawArrays(GL_TRIANGLES, 0, vertices);
    glBindVertexArray(0);
  }

  std::string error_;
  GlProgram program_;
  Mesh world3d_, ui_, sky_;
  int triangles3d_ = 0, uiVertices_ = 0;
};

}  // namespace sp::bench
