/*
 * Settles which level is played, from the test fields or the stored profile, and sets the scene up
 * for it in one pass at Start. The number is fixed and brought into the list's range first,
 * because the mode, the spawn point and the group are all looked up from it afterwards. Level
 * numbers count from 1 while both lists count from 0. The group is shown last, so the player
 * already stands at the spawn point by then.
 */
#include "mission/LevelManager.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"
#include "profile/LevelLadder.h"
#include "profile/Preferences.h"

namespace sp {

void LevelManager::Start() {
  SettingsStore& store = GetRuntime().Store();
  Log& log = GetRuntime().GetLog();
  if (testLevel) {
    curLevel = testLevelNum;
    Preferences::Instance(store).SetLevel(testLevelNum);
  } else {
    curLevel = Preferences::Instance(store).Level();
  }

  // A current level outside the list (a store edited by hand) plays the nearest level there is
  // and leaves the profile as it is.
  const int count = static_cast<int>(Levels.size());
  // Has to come before the clamp: std::clamp with bounds 1 and 0 is undefined, and there would be
  // no group to index.
  if (count == 0) {
    log.Write("LevelManager: the scene has no levels");
    return;
  }
  // With 20 levels, a stored 25 plays level 20 and a stored 0 plays level 1.
  if (curLevel < 1 || curLevel > count) {
    const int chosen = std::clamp(curLevel, 1, count);
    log.Write("LevelManager: level " + std::to_string(curLevel) + " is outside 1.." +
              std::to_string(count) + "; playing level " + std::to_string(chosen));
    curLevel = chosen;
  }

  if (LevelLadder::ModeOf(curLevel) == 1) {
    if (cam) cam->farClipPlane = kSecondModeFarClip;
    GetRuntime().Render().fog = true;
  }

  // A spawn list shorter than the level list, or an empty handle in it, is allowed and only
  // logged.
  if (Player && respawnPlayer) {
    const std::size_t index = static_cast<std::size_t>(curLevel - 1);
    if (index < playerSpawns.size() && playerSpawns[index]) {
      Player->SetPosition(playerSpawns[index]->Position());
      Player->SetEulerAngles(playerSpawns[index]->EulerAngles());
    } else {
      log.Write("LevelManager: no spawn point for level " + std::to_string(curLevel) +
                "; the player stays where the scene put it");
    }
  }

  if (SceneObject* group = Levels[static_cast<std::size_t>(curLevel - 1)].Get())
    group->SetActive(true);
  log.Write("level " + std::to_string(Preferences::Instance(store).Level()));
}

SP_DESCRIBE(LevelManager, c) {
  c.Field("Levels", &LevelManager::Levels);
  c.Field("Player", &LevelManager::Player);
  c.Field("respawnPlayer", &LevelManager::respawnPlayer);
  c.Field("playerSpawns", &LevelManager::playerSpawns);
  c.Field("curLevel", &LevelManager::curLevel);
  c.Field("testLevel", &LevelManager::testLevel);
  c.Field("testLevelNum", &LevelManager::testLevelNum);
  c.Field("cam", &LevelManager::cam);
}

}  // namespace sp
