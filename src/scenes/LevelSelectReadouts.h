#pragma once
// Adds to the level-select screen what a new player reads there: on each tile the icon of its
// level's mission type and, on the levels already won, a done mark; and beside Play the chosen
// level's briefing card (the type's icon and line, the goal, the briefing).
#include "platform/core/SceneObject.h"
#include "scenes/UiBuilder.h"
#include "selection/LevelSelection.h"

namespace sp {

class LevelSelectReadouts {
 public:
  static constexpr const char* kDoneChild = "done";
  static constexpr const char* kTypeChild = "missionType";

  // Call once the tiles and the start-mission panel with its Play are built.
  static void Build(UiBuilder& ui, SceneObject& canvas, LevelSelection& selection);
};

}  // namespace sp
