#pragma once
// The HUD's radar: a square map round the player that turns with his view (ahead is up), with a
// dot for every enemy still standing in the level being played, in the colour of the enemy's map
// icon. An enemy beyond its range sits on the edge, in its direction.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec3.h"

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

  // Centres a mark of the map on where a point of the world lies round the player, on the edge
  // in its direction when it is beyond the range; false (and nothing moved) while the map has no
  // player or heading to go by.
  bool Place(SceneObject& mark, const Vec3& world) const;

 private:
  // The map's frame of this frame: the player's place and heading on the ground.
  struct Frame {
    Vec3 centre, ahead, right;
  };
  bool FrameNow(Frame& frame) const;
  void PlaceIn(const Frame& frame, SceneObject& mark, const Vec3& world) const;
};

}  // namespace sp
