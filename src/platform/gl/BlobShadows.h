#pragma once
// The low preset's stand-in for the sun's shadows: a soft dark disc on the ground under each
// thing that stands on it (a soldier, a crate, a car), stretched to its footprint, all drawn as
// instances of one disc in one call.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/gl/GlMesh.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/InstanceBuffer.h"

namespace sp {

class BlobShadows {
 public:
  // Makes the shader and the disc; false with the compiler's message in `error`.
  bool Build(bool desktopGl, std::string& error);
  // The disc under a mesh placed by `model` whose box is `low`..`high`; nothing for what does
  // not stand on the ground or is too large for a disc to stand for its shadow.
  static bool Under(const glm::mat4& model, const glm::vec3& low, const glm::vec3& high,
                    InstanceBuffer::Instance& disc);
  // Draws the discs of the ranges over the solid meshes drawn so far.
  void Draw(const InstanceBuffer& buffer, const std::vector<InstanceBuffer::Range>& ranges,
            const glm::mat4& viewProjection) const;

 private:
  GlProgram program_;
  std::optional<GlMesh> disc_;
};

}  // namespace sp
