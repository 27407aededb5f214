#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/ui/UiRect.h"

namespace sp {

bool Camera::ScreenPoint::OnScreen() const {
  return depth > 0 && x >= 0 && x <= UiRect::kReferenceWidth && y >= 0 &&
         y <= UiRect::kReferenceHeight;
}

Camera::ScreenPoint Camera::WorldToScreen(const Vec3& world) const {
  const SceneObject& eyes = Object();
  const Vec3 forward = eyes.Forward().Normalized();
  const Vec3 right = eyes.Right().Normalized();
  const Vec3 up = forward.Cross(right);
  const Vec3 offset = world - eyes.Position();
  ScreenPoint point;
  point.depth = offset.Dot(forward);
  // A point behind the camera is mirrored through it, so its side on the screen stays the side
  // it lies on; a point level with the camera counts as a hair in front.
  const float ahead = std::max(std::abs(point.depth), 1e-4f);
  constexpr float kDegreesToRadians = 3.14159265f / 180;
  const float tanV = std::tan(std::clamp(fieldOfView, 1.0f, 170.0f) * kDegreesToRadians / 2);
  const float tanH = tanV * UiRect::kReferenceWidth / UiRect::kReferenceHeight;
  const float ndcX = offset.Dot(right) / (ahead * tanH);
  const float ndcY = offset.Dot(up) / (ahead * tanV);
  point.x = (ndcX + 1) / 2 * UiRect::kReferenceWidth;
  point.y = (1 - ndcY) / 2 * UiRect::kReferenceHeight;
  return point;
}

SP_DESCRIBE(Camera, c) {
  c.Field("farClipPlane", &Camera::farClipPlane);
  c.Field("nearClipPlane", &Camera::nearClipPlane);
  c.Field("fieldOfView", &Camera::fieldOfView);
}

}  // namespace sp
