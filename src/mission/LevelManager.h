#pragma once
// Chooses the level of the mission when "GamePlay" starts: activates that level's group, places
// the player at its spawn point and gives the second mode its short view and fog. The length of
// its level list is the game's number of levels.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace sp {

class LevelManager : public Component {
  SP_COMPONENT(LevelManager)
 public:
  std::vector<Handle<SceneObject>> Levels;
  Handle<SceneObject> Player;
  bool respawnPlayer = false;
  std::vector<Handle<SceneObject>> playerSpawns;
  int curLevel = 0;
  bool testLevel = false;
  int testLevelNum = 1;
  Handle<Camera> cam;

  void Start() override;

  // The second mode (levels 11 to 20) is played with a far distance of 70 and fog.
  static constexpr float kSecondModeFarClip = 70;
};

}  // namespace sp
