#pragma once
// The HUD's radar: a square map round the player that turns with his view (ahead is up), with a
// dot for every enemy still standing in the level being played, in the colour of the enemy's map
// icon. An enemy beyond its range sits on the edge, in its direction.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class RadarScreen : public Component {
  SP_COMPONENT(RadarScreen)
 public:
  Handle<SceneObject> player;
  float range = 60;  // metres from the middle of the map to its edge
  float blipSize = 10;
  // Filled when it starts: the enemies' map icons (gone when the enemy dies) and a dot for each.
  std::vector<Handle<SceneObject>> icons;
  std::vector<Handle<SceneObject>> blips;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace sp
