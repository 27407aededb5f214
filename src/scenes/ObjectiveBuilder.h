#pragma once
// Adds to a level group of "GamePlay" what its objective needs: the objective controller with its
// mission type, and per type the special car on its route, the goal to reach, the bomb site with
// the debris the blast throws down, the companion who follows the player; the tutorial, the
// radio voices and the timed texts of the level; the soldiers' deaths wired to the kill count.
#include "mission/LevelData.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuilder.h"

namespace sp {

class ObjectiveBuilder {
 public:
  // What of the mission screen and the player the objectives work with.
  struct Hud {
    SceneObject* panel = nullptr;  // the HUD; its controls are found in it by name
    Text* timer = nullptr;         // the countdown text; its parent is the countdown display
    SceneObject* blood = nullptr;  // the overlay of a death by the bomb
    Text* subtitle = nullptr;      // where the voices' lines are shown
    SceneObject* player = nullptr;
  };

  static constexpr const char* kTimeBombTemplate = "TimeBomb";
  static constexpr const char* kExplosionTemplate = "Explosion";

  // Call after the level's enemies are built, so their deaths can be counted.
  static void Build(UiBuilder& ui, SceneObject& group, const LevelData& level, const Hud& hud);
};

}  // namespace sp
