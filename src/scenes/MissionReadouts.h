#pragma once
// Adds to the mission's screen what tells the player how the mission stands: the objective's
// marker with its distance (and its symbol on the radar), the planted bomb's countdown with the
// safe distance, and the line on the game-over panel that says why the mission was lost. None of
// it takes touches, so looking round works through it.
#include "mission/GameManager.h"
#include "mission/RadarScreen.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "scenes/UiBuilder.h"

namespace sp {

class MissionReadouts {
 public:
  // Call once the HUD (the flow's pnGamePlay), its radar and the game-over panel (pnGameOver)
  // are built.
  static void Build(UiBuilder& ui, GameManager& game, RadarScreen& radar, SceneObject& player,
                    Camera& camera);
};

}  // namespace sp
