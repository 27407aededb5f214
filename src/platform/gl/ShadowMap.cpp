#include "platform/gl/ShadowMap.h"

#include <epoxy/gl.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace sp {

ShadowMap::ShadowMap() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

void ShadowMap::Aim(const glm::vec3& focus, const glm::vec3& direction) {
  const glm::vec3 f = glm::normalize(direction);
  const glm::vec3 helper = std::abs(f.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::vec3 right = glm::normalize(glm::cross(helper, f));
  const glm::vec3 up = glm::cross(f, right);
  // Snap the centre to whole texels of the map, so shadow edges do not crawl as the camera moves.
  const float texel = 2 * kHalfWidth / kSize;
  glm::vec3 centre = focus;
  const float r = std::floor(glm::dot(centre, right) / texel) * texel;
  const float u = std::floor(glm::dot(centre, up) / texel) * texel;
  centre = right * r + up * u + f * glm::dot(centre, f);
  const glm::vec3 eye = centre - f * (kDepth / 2);
  glm::mat4 view(1);
  for (int i = 0; i < 3; ++i) {
    view[i][0] = right[i];
    view[i][1] = up[i];
    view[i][2] = -f[i];
  }
  view[3] = glm::vec4(-glm::dot(right, eye), -glm::dot(up, eye), glm::dot(f, eye), 1);
  viewProjection_ =
      glm::ortho(-kHalfWidth, kHalfWidth, -kHalfWidth, kHalfWidth, 0.0f, kDepth) * view;
}

void ShadowMap::Begin() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, kSize, kSize);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

glm::mat4 ShadowMap::TextureMatrix() const {
  const glm::mat4 bias =
      glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
  return bias * viewProjection_;
}

}  // namespace sp
