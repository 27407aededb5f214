/*
 * Makes the camera's clipping distances and field of view reachable by name.
 */
#include "platform/render/Camera.h"

#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(Camera, c) {
  c.Field("farClipPlane", &Camera::farClipPlane);
  c.Field("nearClipPlane", &Camera::nearClipPlane);
  c.Field("fieldOfView", &Camera::fieldOfView);
}

}  // namespace sp
