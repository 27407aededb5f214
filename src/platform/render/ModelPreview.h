#pragma once
// A 3D model shown in a place of the UI (the menu's gun and character displays). The mesh
// renderer on the same object is drawn into the object's screen rectangle, fitted to it, seen
// from the front and turned by the object's own rotation (a display rotator spins it). It is
// drawn through `camera` and only while that camera's object is shown, so hiding the camera
// hides every model it shows.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"

namespace sp {

class ModelPreview : public Component {
  SP_COMPONENT(ModelPreview)
 public:
  Handle<Camera> camera;
  // Degrees the view looks down on the model from.
  float elevation = 12;
  // Degrees about the upright axis the model is turned by while its object is not turned (a
  // gun shows its side): the object's own rotation comes on top.
  float turn = 0;

  // Whether the model shows now: this object and the camera's are shown.
  bool Visible() const;
};

}  // namespace sp
