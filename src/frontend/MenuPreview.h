#pragma once
// The main menu's 3D preview, the camera object that draws the menu's guns and characters, as
// the front end's panels reach it. The menu's controller implements it, and whoever builds a
// panel tells it where the menu of the moment is, so the panel reaches the menu without knowing
// it.
#include "platform/core/SceneObject.h"

namespace sp {

class MenuPreview {
 public:
  // The preview camera's object, or nullptr when the menu has none.
  virtual SceneObject* PreviewCamera() = 0;

 protected:
  ~MenuPreview() = default;
};

}  // namespace sp
