#pragma once
// The depth of the scene seen from the sun, drawn before the view each frame, so that surfaces
// the sun cannot see are drawn in shadow. It covers a square of ground around the place the
// camera looks at.
#include <glm/glm.hpp>

namespace sp {

class ShadowMap {
 public:
  static constexpr int kSize = 2048;
  static constexpr float kHalfWidth = 45;  // metres of ground on each side of the centre
  static constexpr float kDepth = 160;     // metres along the sun's rays

  ShadowMap();
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Points the map along a sun shining in `direction`, centred on `focus`.
  void Aim(const glm::vec3& focus, const glm::vec3& direction);
  // Binds and clears the map for drawing depth.
  void Begin();
  // World to the sun's clip space, and world to the map's texture coordinates and depth.
  const glm::mat4& LightViewProjection() const { return viewProjection_; }
  glm::mat4 TextureMatrix() const;
  unsigned Texture() const { return texture_; }

 private:
  unsigned framebuffer_ = 0, texture_ = 0;
  glm::mat4 viewProjection_{1};
};

}  // namespace sp
