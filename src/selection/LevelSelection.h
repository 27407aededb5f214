#pragma once
// The level-select screen: one button per level, opened or locked when the screen starts, a
// mission preview and a start-mission panel for the level chosen, and the way back to the menu.
//
// Levels up to the highest unlocked one are open. On top of that, the runs of the second and
// third groups of ten (11-20, 21-30) open from their first level: by the shipped per-level lock
// pictures and the current level when `multipleLocks` is on, and always by the flags that Next
// stores in a mission ("level12" ... "level30").
//
// The screen is made for 30 of everything. With fewer level buttons, lock pictures or previews it
// works on what it has: a level without a button is skipped, a locked level past the end of
// `multipleLockSprite` takes the common lock picture, a level without a preview shows none.
// Each gap is logged once, when the screen starts or when the level is chosen.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace sp {

class LevelSelection : public Component {
  SP_COMPONENT(LevelSelection)
 public:
  static constexpr const char* kLockChild = "lock";

  std::vector<Handle<Button>> levels;  // level n at position n - 1
  Sprite lockSprite;                   // the common lock picture
  bool multipleLocks = false;
  std::vector<Sprite> multipleLockSprite;              // per-level lock pictures; may be empty
  std::vector<Handle<SceneObject>> MissionsSelection;  // per-level mission previews
  Handle<SceneObject> startmission;  // the start-mission panel, with its animation controller
  int mylevelselect = 0;
  int j = 0;

  // A level button: shows the start-mission panel and the level's preview, and makes the level
  // the profile's current level.
  void btnSelectLevel(int levelNum);
  // The start-mission panel's Play: freezes the panel and loads the mission's loading screen.
  void playbutton();
  // Back to the main menu, one second later.
  void btn_back();

  void Start() override;

 private:
  void Open(int level);
  void Lock(int level, const Sprite& picture);
  // Opens levels first to last (those that have a button).
  void OpenRun(int first, int last);
  // The lock picture of a locked level.
  const Sprite& LockPicture(int level) const;
  // The button of a level, or nullptr when the screen has none for it.
  Button* LevelButton(int level) const;
  Routine BackToMenu();
};

}  // namespace sp
