#pragma once
// A model's triangles, uploaded to the GPU once: its vertex and index buffers behind one
// vertex array, and the box around it.
#include <glm/glm.hpp>

#include "platform/assets/MeshData.h"

namespace sp {

class GlMesh {
 public:
  explicit GlMesh(const MeshData& mesh);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  // Draws `copies` instances of the mesh (their placements come from the bound instance range).
  void Draw(int copies) const;
  int Triangles() const { return count_ / 3; }
  glm::vec3 Low() const { return low_; }
  glm::vec3 High() const { return high_; }

 private:
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  int count_ = 0;
  glm::vec3 low_{0}, high_{0};
};

}  // namespace sp
