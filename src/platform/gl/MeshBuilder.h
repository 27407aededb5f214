#pragma once
// Builds the triangles of a low-poly mesh in code from simple solids (boxes, cylinders, cones,
// spheres), each placed by a matrix. Every vertex carries a colour and the bone of the model it
// moves with; a colour marked as tinted is multiplied by the material colour of the renderer
// that draws the mesh (a soldier's uniform), an untinted one keeps its own (his face, his boots).
// Faces wind counter-clockwise seen from outside in the world's axes (y up, z forward).
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/gl/Rgba.h"

namespace sp {

struct MeshVertex {
  float position[3];
  float normal[3];
  std::uint8_t colour[4];  // rgb, and 255 in the last when tinted by the material
  float bone;
};

class MeshBuilder {
 public:
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  // The colour and bone of what is added next.
  void Paint(const Rgba& colour, bool tinted) { colour_ = colour, tinted_ = tinted; }
  void Bone(int bone) { bone_ = bone; }

  // The unit cube around the origin, placed by `m`, one flat normal per face.
  void Box(const glm::mat4& m);
  // An axis-aligned box by its centre and size.
  void Box(const glm::vec3& centre, const glm::vec3& size);
  // An upright cylinder of radius 0.5 from y = -0.5 to 0.5 (capped), placed by `m`; `top`
  // scales the top radius (0 makes a cone).
  void Cylinder(const glm::mat4& m, int segments, float top = 1);
  // The unit-diameter sphere around the origin, placed by `m`.
  void Sphere(const glm::mat4& m, int rings, int segments);
  // One flat four-sided face a, b, c, d (counter-clockwise seen from its front).
  void Face(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);

  // The smallest box around every vertex.
  void Bounds(glm::vec3& low, glm::vec3& high) const;

 private:
  std::uint32_t Vertex(const glm::vec3& p, const glm::vec3& n);

  Rgba colour_{255, 255, 255, 255};
  bool tinted_ = true;
  int bone_ = 0;
};

// Placement helpers for the solids: a translation, then a rotation in degrees (y, then x, then
// z, as the game's transforms turn), then a scale.
glm::mat4 Place(const glm::vec3& at, const glm::vec3& size, const glm::vec3& degrees = {});

}  // namespace sp
