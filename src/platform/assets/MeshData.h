#pragma once
// The triangles of a model as the renderer draws them: every vertex carries a colour and the
// bone of the model it moves with; a colour marked as tinted is multiplied by the material colour
// of the renderer that draws the mesh (a soldier's uniform), an untinted one keeps its own (his
// face, his boots). Faces wind counter-clockwise seen from outside (y up, z forward).
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace sp {

struct MeshVertex {
  float position[3];
  float normal[3];
  std::uint8_t colour[4];  // rgb, and 255 in the last when tinted by the material
  float bone;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  // The smallest box around every vertex (all zero for no vertex).
  void Bounds(glm::vec3& low, glm::vec3& high) const {
    low = glm::vec3(1e9f), high = glm::vec3(-1e9f);
    for (const MeshVertex& v : vertices) {
      const glm::vec3 p{v.position[0], v.position[1], v.position[2]};
      low = glm::min(low, p), high = glm::max(high, p);
    }
    if (vertices.empty()) low = high = glm::vec3(0);
  }
};

}  // namespace sp
