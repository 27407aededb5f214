#pragma once
// Builds the triangles of a low-poly mesh in code from simple solids (boxes, cylinders, cones,
// spheres), each placed by a matrix, with the colour and the bone of what is added.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/MeshData.h"
#include "platform/assets/Rgba.h"

namespace sp {

class MeshBuilder : public MeshData {
 public:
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
