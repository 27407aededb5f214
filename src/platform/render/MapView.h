#pragma once
// A map of the level seen from above, drawn in its UI object's rectangle: the ground, walls and
// blocks, the bodies and the markers the game hangs on its objects (images without a screen
// rectangle, like the soldiers' red dots), around the object it follows, which sits in the
// middle facing up.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class MapView : public Component {
  SP_COMPONENT(MapView)
 public:
  Handle<SceneObject> follow;
  float metresAcross = 70;  // how much of the level the map's width shows
};

}  // namespace sp
