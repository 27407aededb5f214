/*
 * Registers the camera's two view settings by name for reflection.
 */
#include "platform/Camera.h"

#include "platform/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(Camera, c) {
  c.Field("farClipPlane", &Camera::farClipPlane);
  c.Field("fieldOfView", &Camera::fieldOfView);
}

}  // namespace sp
