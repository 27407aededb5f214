#include "platform/render/MeshRenderer.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void MeshRenderer::SetPose(const std::string& clip) {
  if (clip != pose) RestartPose(clip);
}

void MeshRenderer::RestartPose(const std::string& clip) {
  pose = clip;
  poseStart = static_cast<float>(GetRuntime().Time().time);
}

float MeshRenderer::PoseTime() const {
  // A clip started at 12.5 and asked at 14 gives 1.5; a start later than the clock gives 0.
  const float t = static_cast<float>(GetRuntime().Time().time) - poseStart;
  return t > 0 ? t : 0;
}

SP_DESCRIBE(MeshRenderer, c) {
  c.Field("mesh", &MeshRenderer::mesh);
  c.Field("color", &MeshRenderer::color);
  c.Field("opacity", &MeshRenderer::opacity);
  c.Field("emissive", &MeshRenderer::emissive);
  c.Field("castShadows", &MeshRenderer::castShadows);
  c.Field("center", &MeshRenderer::center);
  c.Field("size", &MeshRenderer::size);
  c.Field("pose", &MeshRenderer::pose);
  c.Field("poseStart", &MeshRenderer::poseStart);
  // Calling SetPose by name with the current clip does not rewind it.
  c.Operation("SetPose", &MeshRenderer::SetPose);
}

}  // namespace sp
