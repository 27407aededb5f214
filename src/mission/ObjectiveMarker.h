#pragma once
// The mark of the level's objective on the HUD (the getaway car, the flare, the bomb's spot, the
// comrade), with how far it is on the ground, for as long as the objective is open: over the
// objective where the view shows it, on the screen's edge with an arrow pointing the way when it
// is off the screen or behind, and its own symbol on the radar. Levels that only ask for kills
// have no objective to mark.
#include <string>

#include "mission/RadarScreen.h"
#include "mission/objectives/MissionAI.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace sp {

class ObjectiveMarker : public Component {
  SP_COMPONENT(ObjectiveMarker)
 public:
  std::string targetName;  // the objective object's name; "" while none is open
  float distance = 0;      // metres on the ground from the player to the objective
  bool onScreen = false;   // the mark sits over the objective rather than on the edge
  Handle<SceneObject> target;
  Handle<SceneObject> player;
  Handle<Camera> camera;
  Handle<SceneObject> pin;  // the mark with its distance under it
  Handle<Text> distanceText;
  Handle<SceneObject> arrow;  // beside the mark on the edge, pointing the way
  Handle<RadarScreen> radar;
  Handle<SceneObject> radarSymbol;
  float height = 2.6f;      // how far above the objective's foot the mark sits, metres
  float edgeMargin = 60;    // how far in from the screen's edge a mark on the edge stays
  float topReserved = 110;  // the bar and counters along the top, which the mark keeps clear of

  void LateUpdate() override;
  // With the HUD gone (a pause, the mission's end) nothing is marked.
  void OnDisable() override;

 private:
  // The objective controller of the level being played, and what it has to reach.
  void FindTarget();
  // Whether the objective is still to be reached: the mission goes on and it is not done.
  bool Open() const;
  void Show(bool shown);
  void Clear();
  void PlaceOnScreen(const Vec3& at);

  Handle<MissionAI> objective_;
};

}  // namespace sp
