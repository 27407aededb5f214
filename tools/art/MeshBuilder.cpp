#include "art/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace sp {
namespace {

constexpr float kPi = 3.14159265f;

glm::vec3 Apply(const glm::mat4& m, const glm::vec3& p) {
  return glm::vec3(m * glm::vec4(p, 1));
}

}  // namespace

glm::mat4 Place(const glm::vec3& at, const glm::vec3& size, const glm::vec3& degrees) {
  glm::mat4 m = glm::translate(glm::mat4(1), at);
  m = glm::rotate(m, glm::radians(degrees.y), {0, 1, 0});
  m = glm::rotate(m, glm::radians(degrees.x), {1, 0, 0});
  m = glm::rotate(m, glm::radians(degrees.z), {0, 0, 1});
  return glm::scale(m, size);
}

std::uint32_t MeshBuilder::Vertex(const glm::vec3& p, const glm::vec3& n) {
  MeshVertex v{{p.x, p.y, p.z},
               {n.x, n.y, n.z},
               {colour_.r, colour_.g, colour_.b, static_cast<std::uint8_t>(tinted_ ? 255 : 0)},
               static_cast<float>(bone_)};
  vertices.push_back(v);
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshBuilder::Face(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                       const glm::vec3& d) {
  const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  const std::uint32_t i = Vertex(a, n);
  Vertex(b, n), Vertex(c, n), Vertex(d, n);
  indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

void MeshBuilder::Box(const glm::mat4& m) {
  auto p = [&](float x, float y, float z) { return Apply(m, {x * 0.5f, y * 0.5f, z * 0.5f}); };
  Face(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1));      // front (+z)
  Face(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1));  // back
  Face(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1));      // right (+x)
  Face(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1));  // left
  Face(p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1));      // top
  Face(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1));  // bottom
}

void MeshBuilder::Box(const glm::vec3& centre, const glm::vec3& size) {
  Box(Place(centre, size));
}

void MeshBuilder::Cylinder(const glm::mat4& m, int segments, float top) {
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
  auto ring = [&](int i, float y, float r) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    return Apply(m, {std::sin(a) * 0.5f * r, y, std::cos(a) * 0.5f * r});
  };
  for (int i = 0; i < segments; ++i) {
    // Sides with normals smoothed around the ring, so few segments still look round.
    const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    const float slope = 0.5f * (1 - top);
    auto side = [&](float a) {
      return glm::normalize(normals * glm::vec3(std::sin(a), slope, std::cos(a)));
    };
    const std::uint32_t base = Vertex(ring(i, -0.5f, 1), side(a0));
    Vertex(ring(i + 1, -0.5f, 1), side(a1));
    Vertex(ring(i + 1, 0.5f, top), side(a1));
    Vertex(ring(i, 0.5f, top), side(a0));
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // Caps as fans.
  for (int cap = 0; cap < 2; ++cap) {
    if (cap == 1 && top <= 0) break;
    const float y = cap ? 0.5f : -0.5f;
    const glm::vec3 n = glm::normalize(normals * glm::vec3(0, cap ? 1 : -1, 0));
    const std::uint32_t centre = Vertex(Apply(m, {0, y, 0}), n);
    for (int i = 0; i <= segments; ++i) Vertex(ring(i, y, cap ? top : 1), n);
    for (int i = 0; i < segments; ++i) {
      const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(i);
      if (cap)
        indices.insert(indices.end(), {centre, a, a + 1});
      else
        indices.insert(indices.end(), {centre, a + 1, a});
    }
  }
}

void MeshBuilder::Sphere(const glm::mat4& m, int rings, int segments) {
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
  const std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
  for (int r = 0; r <= rings; ++r) {
    const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
    // The poles exactly on the axis, so the triangles that meet there fold flat instead of
    // turning slivers inside out.
    const float around = r == 0 || r == rings ? 0 : std::sin(polar);
    const float up = r == 0 ? 1 : r == rings ? -1 : std::cos(polar);
    for (int s = 0; s <= segments; ++s) {
      const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 unit{around * std::sin(a), up, around * std::cos(a)};
      Vertex(Apply(m, unit * 0.5f), glm::normalize(normals * unit));
    }
  }
  const std::uint32_t row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      const std::uint32_t a = base + r * row + s, b = a + row;
      indices.insert(indices.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
}

}  // namespace sp
