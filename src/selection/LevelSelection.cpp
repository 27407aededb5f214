/*
 * Runs the level choice screen: it decides which level buttons are open, records the chosen level
 * and leaves for the loading scene or the main menu. Start first opens or locks every button by
 * the highest unlocked level, then two further passes open more of them, by mode and by stored
 * flags. Levels count from 1 while the lists count from 0, and LevelButton does that conversion
 * for Open and Lock. btnSelectLevel stores the choice in the preferences, where Start reads the
 * current level on its next run.
 */
#include "selection/LevelSelection.h"

#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/media/Animator.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"
#include "profile/KeyCatalogue.h"
#include "profile/LevelLadder.h"
#include "profile/Preferences.h"

namespace sp {
SP_DESCRIBE(LevelSelection, c) {
  c.Field("levels", &LevelSelection::levels);
  c.Field("lockSprite", &LevelSelection::lockSprite);
  c.Field("multipleLocks", &LevelSelection::multipleLocks);
  c.Field("multipleLockSprite", &LevelSelection::multipleLockSprite);
  c.Field("MissionsSelection", &LevelSelection::MissionsSelection);
  c.Field("startmission", &LevelSelection::startmission);
  c.Field("mylevelselect", &LevelSelection::mylevelselect);
  c.Field("j", &LevelSelection::j);
  c.Operation("btnSelectLevel", &LevelSelection::btnSelectLevel);
  c.Operation("playbutton", &LevelSelection::playbutton);
  c.Operation("btn_back", &LevelSelection::btn_back);
}

void LevelSelection::Start() {
  Runtime& runtime = GetRuntime();
  // Restores normal speed, whatever time scale was in force before this screen.
  runtime.Time().timeScale = 1;
  SettingsStore& store = runtime.Store();
  const Preferences profile = Preferences::Instance(store);
  const int unlocked = profile.LevelUnlock();
  const int current = profile.Level();
  Log& log = runtime.GetLog();

  const int buttons = static_cast<int>(levels.size());
  if (buttons != LevelLadder::kLevelCount)
    log.Write("LevelSelection: " + std::to_string(buttons) + " level buttons for " +
              std::to_string(LevelLadder::kLevelCount) + " levels");
  if (multipleLocks && multipleLockSprite.size() < levels.size())
    log.Write("LevelSelection: " + std::to_string(multipleLockSprite.size()) +
              " per-level lock pictures for " + std::to_string(buttons) +
              " level buttons; the others lock with the common picture");
  for (int level = 1; level <= buttons; ++level)
    if (!levels[level - 1])
      log.Write("LevelSelection: level " + std::to_string(level) + " has no button");

  // The lock pass: linear up to the highest unlocked level.
  bool lockedAny = false;
  // With 3 unlocked and 5 buttons, levels 1 to 3 open and 4 and 5 lock. This pass has to come
  // first: the later ones can only open, so running it after them would lock their levels again.
  for (int level = 1; level <= buttons; ++level) {
    if (level <= unlocked) {
      Open(level);
    } else {
      Lock(level, LockPicture(level));
      lockedAny = true;
    }
  }

  // Group openings by configuration and current level.
  if (multipleLocks && lockedAny) {
    // True when the level has its own entry in multipleLockSprite and that entry is not empty; a
    // shorter list simply answers false.
    const auto hasPicture = [this](int level) {
      return static_cast<std::size_t>(level) <= multipleLockSprite.size() &&
             static_cast<bool>(multipleLockSprite[level - 1]);
    };
    // Counting from mode 1 leaves mode 0 to the other passes. A mode's first level opens if it has
    // its own lock picture; the run up to the current level opens with or without one.
    for (int mode = 1; mode < LevelLadder::kModeCount; ++mode) {
      const int first = LevelLadder::FirstOf(mode);
      if (hasPicture(first)) Open(first);
      if (LevelLadder::ModeOf(current) == mode && current > first) OpenRun(first, current);
    }
  }

  // Group openings by the flags of levels advanced to, ascending.
  for (int level = 1; level <= LevelLadder::kLevelCount; ++level) {
    // Not every level need have a flag, hence the optional. A set flag opens its mode from the
    // first level up to this one, even where the levels between have no flag set. Levels beyond
    // the button list are skipped inside Open.
    const std::optional<IntKey> reached = keys::LevelReached(level);
    if (reached && Read(store, *reached) == 1)
      OpenRun(LevelLadder::FirstOf(LevelLadder::ModeOf(level)), level);
  }
}

void LevelSelection::btnSelectLevel(int levelNum) {
  Log& log = GetRuntime().GetLog();
  // Rejected before anything changes, so a bad number leaves the panel, the previews and the
  // stored level as they were.
  if (!LevelLadder::Contains(levelNum)) {
    log.Write("LevelSelection: no level " + std::to_string(levelNum) + " to choose");
    return;
  }
  if (SceneObject* panel = startmission.Get())
    panel->SetActive(true);
  else
    log.Write("LevelSelection: no start-mission panel to show");
  mylevelselect = levelNum;
  j = levelNum - 1;

  // All previews are hidden first, so that the one from an earlier choice does not stay up beside
  // the new one.
  for (const Handle<SceneObject>& preview : MissionsSelection)
    if (SceneObject* object = preview.Get()) object->SetActive(false);
  // Level 5 gives j = 4 and so the fifth preview. A list that is too short or an empty handle both
  // end as null, which is logged without stopping the choice.
  SceneObject* preview =
      static_cast<std::size_t>(j) < MissionsSelection.size() ? MissionsSelection[j].Get() : nullptr;
  if (preview)
    preview->SetActive(true);
  else
    log.Write("LevelSelection: level " + std::to_string(levelNum) + " has no mission preview");

  Preferences::Instance(GetRuntime().Store()).SetLevel(levelNum);
}

// Passes no level on: the choice was already stored by btnSelectLevel.
void LevelSelection::playbutton() {
  Runtime& runtime = GetRuntime();
  if (SceneObject* panel = startmission.Get()) {
    if (Animator* animator = panel->GetComponent<Animator>()) animator->SetEnabled(false);
  }
  runtime.GetDevice().SetBusyIndicatorStyle(BusyIndicatorStyle::Large);
  runtime.GetDevice().StartBusyIndicator();
  runtime.LoadScene("LoadingScene");
}

void LevelSelection::btn_back() {
  Device& device = GetRuntime().GetDevice();
  device.SetBusyIndicatorStyle(BusyIndicatorStyle::Large);
  device.StartBusyIndicator();
  // The load sits in a routine so that this handler returns at once and the busy indicator runs
  // for a second before the scene changes.
  StartRoutine(BackToMenu());
}

Routine LevelSelection::BackToMenu() {
  co_await Seconds(1);
  GetRuntime().LoadScene("MainMenu");
}

// Null means either a level outside the list or an empty handle in it. Open and Lock both treat
// that as nothing to do, so the passes in Start need no checks of their own.
Button* LevelSelection::LevelButton(int level) const {
  if (level < 1 || static_cast<std::size_t>(level) > levels.size()) return nullptr;
  return levels[level - 1].Get();
}

void LevelSelection::Open(int level) {
  Button* button = LevelButton(level);
  if (!button) return;
  button->SetEnabled(true);
  if (SceneObject* lock = button->Object().Child(kLockChild)) lock->SetActive(false);
}

// Disables the button and sets the lock's picture, but does not show the lock object again. A
// level that Open has already handled would therefore end up disabled with its lock still hidden.
// The button is disabled even when the lock image is missing.
void LevelSelection::Lock(int level, const Sprite& picture) {
  Button* button = LevelButton(level);
  if (!button) return;
  button->SetEnabled(false);
  SceneObject* lock = button->Object().Child(kLockChild);
  Image* image = lock ? lock->GetComponent<Image>() : nullptr;
  if (image)
    image->sprite = picture;
  else
    GetRuntime().GetLog().Write("LevelSelection: level " + std::to_string(level) +
                                " has no \"lock\" image");
}

// Both ends are included, and nothing happens when `last` is below `first`. Opening a level twice
// is harmless, so runs may overlap.
void LevelSelection::OpenRun(int first, int last) {
  for (int level = first; level <= last; ++level) Open(level);
}

// With four per-level pictures, level 4 takes index 3 and level 5 falls back to the common one. An
// entry that exists but is empty is returned as it is, without the fallback.
const Sprite& LevelSelection::LockPicture(int level) const {
  if (!multipleLocks) return lockSprite;
  const auto index = static_cast<std::size_t>(level - 1);
  return index < multipleLockSprite.size() ? multipleLockSprite[index] : lockSprite;
}

}  // namespace sp
