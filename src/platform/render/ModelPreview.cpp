/*
 * Decides whether a previewed model shows, and makes its view settings reachable by name.
 */
#include "platform/render/ModelPreview.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

bool ModelPreview::Visible() const {
  // The handle is tested before it is followed, so an empty one hides the model.
  return IsActiveAndEnabled() && camera && camera->IsActiveAndEnabled();
}

SP_DESCRIBE(ModelPreview, c) {
  c.Field("camera", &ModelPreview::camera);
  c.Field("elevation", &ModelPreview::elevation);
  c.Field("turn", &ModelPreview::turn);
}

}  // namespace sp
