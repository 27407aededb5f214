// The level-select screen where a scene script cannot reach: screens with fewer buttons, lock
// pictures or previews than levels, bad level numbers, the start-mission panel's controller, and
// the content file's errors.
#include <algorithm>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/media/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "profile/LevelLadder.h"
#include "selection/LevelSelection.h"
#include "selection/LevelSelectionContent.h"

namespace sp {
namespace {

// How a test screen is put together: its buttons (a level without a button has a null entry),
// which buttons lack the "lock" child, its per-level pictures and its number of previews.
struct ScreenShape {
  // Counts entries in `levels`, null ones included: 12 with level 5 missing still gives twelve
  // entries, and levels 13 to 30 have no entry at all.
  int buttons = LevelLadder::kLevelCount;
  // Level numbers, counted from 1. A missing button still takes its place in the list, so level n
  // stays at index n - 1.
  std::vector<int> missingButtons;
  std::vector<int> withoutLock;
  // The entry at index n - 1 belongs to level n. The list may be shorter than the buttons, and an
  // entry may be empty.
  std::vector<std::string> pictures;
  int previews = LevelLadder::kLevelCount;
  bool multipleLocks = false;
};

// Each test describes a screen, and Build turns it into a scene, loads it and runs one frame.
// Saved progress has to be in the store before Build, because the helpers below read the buttons
// and locks as that first frame left them.
class LevelSelectionTest : public RuntimeFixture {
 protected:
  void Build(ScreenShape shape) {
    // The scene builder holds its own copy of `shape`, so it does not depend on Build's parameter
    // still being alive when the scene is made.
    Scene("Select", [shape](Runtime& rt) {
      SceneObject& canvas = rt.CreateObject("Canvas");
      LevelSelection& screen = canvas.AddComponent<LevelSelection>();
      screen.lockSprite.name = "lock";
      screen.multipleLocks = shape.multipleLocks;
      for (const std::string& picture : shape.pictures)
        screen.multipleLockSprite.push_back({picture});
      auto listed = [](const std::vector<int>& list, int level) {
        return std::find(list.begin(), list.end(), level) != list.end();
      };
      for (int level = 1; level <= shape.buttons; ++level) {
        if (listed(shape.missingButtons, level)) {
          // Without this null entry each later button would slide down one index and stand for the
          // wrong level.
          screen.levels.emplace_back();
          continue;
        }
        SceneObject& object = rt.CreateObject("Level" + std::to_string(level), &canvas);
        screen.levels.push_back(object.AddComponent<Button>());
        // A level listed in `withoutLock` still gets its button; just the child that carries the
        // lock image is left out.
        if (!listed(shape.withoutLock, level))
          rt.CreateObject(LevelSelection::kLockChild, &object).AddComponent<Image>();
      }
      for (int level = 1; level <= shape.previews; ++level) {
        SceneObject& preview = rt.CreateObject("Mission" + std::to_string(level), &canvas);
        // Previews start hidden, so one that is active later was shown by the screen and not by
        // the fixture.
        preview.SetActive(false);
        screen.MissionsSelection.push_back(preview);
      }
      SceneObject& start = rt.CreateObject("StartMission", &canvas);
      start.SetActive(false);
      start.AddComponent<Animator>();
      screen.startmission = start;
    });
    Load("Select");
    RunFrames(1);
  }

  LevelSelection& Screen() const { return *runtime.Find("Canvas")->GetComponent<LevelSelection>(); }
  // Gives null for a level that was built without a button. IsOpen and LockPicture dereference the
  // result unchecked, so call them just for levels that have a button, and LockPicture just where
  // the lock child exists too.
  SceneObject* LevelObject(int level) const {
    return runtime.Find("Canvas")->Child("Level" + std::to_string(level));
  }
  bool IsOpen(int level) const { return LevelObject(level)->GetComponent<Button>()->Enabled(); }
  std::string LockPicture(int level) const {
    return LevelObject(level)
        ->Child(LevelSelection::kLockChild)
        ->GetComponent<Image>()
        ->sprite.name;
  }
  // Goes through the whole ladder and skips levels without an object, so short screens and screens
  // with gaps can use it as well.
  std::vector<int> OpenLevels() const {
    std::vector<int> open;
    for (int level = 1; level <= LevelLadder::kLevelCount; ++level)
      if (LevelObject(level) && IsOpen(level)) open.push_back(level);
    return open;
  }
  static std::vector<std::string> AllPictures() {
    std::vector<std::string> pictures;
    for (int level = 1; level <= LevelLadder::kLevelCount; ++level)
      pictures.push_back("lock " + std::to_string(level));
    return pictures;
  }
};

TEST_F(LevelSelectionTest, AShortScreenOpensWhatItHasAndLogsTheGaps) {
  // Opens levels 1 to 3. Together with the entries below this covers stored progress that points
  // at existing buttons, at a gap and past the end of the list.
  store.SetInt("levelUnlock", 3);
  store.SetInt("level", 25);   // would open 21-25, which have no buttons
  store.SetInt("level16", 1);  // opens 11-16 of which only 11 and 12 have buttons
  store.SetInt("level30", 1);
  ScreenShape shape;
  shape.buttons = 12;
  shape.missingButtons = {5};
  shape.withoutLock = {9};
  shape.pictures = {"lock 1", "lock 2", "lock 3", "lock 4", "lock 5", "lock 6", "lock 7"};
  shape.previews = 3;
  shape.multipleLocks = true;
  Build(shape);

  // 1 to 3 come from levelUnlock, 11 and 12 from level16. Level 5 is absent because it has no
  // button, and nothing from 21 upwards can appear on a screen of twelve.
  EXPECT_EQ(OpenLevels(), (std::vector<int>{1, 2, 3, 11, 12}));
  EXPECT_EQ(LockPicture(4), "lock 4");
  EXPECT_EQ(LockPicture(7), "lock 7");
  // Level 8 looks at index 7, while seven pictures fill indices 0 to 6, so the common picture is
  // used.
  EXPECT_EQ(LockPicture(8), "lock");  // past the end of the per-level pictures
  // A level with no lock image to show is still closed.
  EXPECT_FALSE(IsOpen(9));
  EXPECT_TRUE(Logged("LevelSelection: 12 level buttons for 30 levels"));
  EXPECT_TRUE(Logged(
      "LevelSelection: 7 per-level lock pictures for 12 level buttons; the others lock with the "
      "common picture"));
  EXPECT_TRUE(Logged("LevelSelection: level 5 has no button"));
  EXPECT_TRUE(Logged("LevelSelection: level 9 has no \"lock\" image"));

  // A level without a preview still becomes the current level, with no preview shown.
  Screen().btnSelectLevel(2);
  // Level 2 was chosen first so that a preview from an earlier choice has to be gone afterwards.
  // Level 11 gives index 10, past the three previews, yet the choice is stored and `j` follows it.
  Screen().btnSelectLevel(11);
  EXPECT_EQ(store.GetInt("level", 0), 11);
  EXPECT_EQ(Screen().j, 10);
  EXPECT_FALSE(runtime.Find("Canvas")->Child("Mission2")->ActiveSelf());
  EXPECT_NE(runtime.Find("Canvas/StartMission"), nullptr);
  EXPECT_TRUE(Logged("LevelSelection: level 11 has no mission preview"));
}

TEST_F(LevelSelectionTest, MissingPicturesForLevels11And21OpenNothingByThemselves) {
  ScreenShape shape;
  shape.pictures = AllPictures();
  shape.pictures[10] = "";    // level 11
  // Keeps the entries for levels 1 to 15. Level 11, at index 10, is present but empty, while level
  // 21 would need index 20 and falls past the end, so the two take different paths.
  shape.pictures.resize(15);  // nothing for level 21
  shape.multipleLocks = true;
  Build(shape);
  // Nothing was stored, so level 1 alone is open. A missing picture must not count as an unlocked
  // level.
  EXPECT_EQ(OpenLevels(), (std::vector<int>{1}));
  EXPECT_EQ(LockPicture(11), "");  // an empty entry locks with an empty picture
  EXPECT_EQ(LockPicture(21), "lock");
}

TEST_F(LevelSelectionTest, ChoosingALevelOutsideTheLadderChangesNothing) {
  store.SetInt("level", 4);
  Build({});
  // Zero and 31 are the nearest numbers on either side of the ladder of 30; -3 is a plain
  // negative.
  for (int bad : {0, -3, 31}) {
    Screen().btnSelectLevel(bad);
    EXPECT_TRUE(Logged("LevelSelection: no level " + std::to_string(bad) + " to choose"));
  }
  // The earlier choice stays stored, the start panel stays hidden and the selection keeps its
  // initial zero.
  EXPECT_EQ(store.GetInt("level", 0), 4);
  EXPECT_FALSE(runtime.Find("Canvas")->Child("StartMission")->ActiveSelf());
  EXPECT_EQ(Screen().mylevelselect, 0);
}

TEST_F(LevelSelectionTest, PlayFreezesTheStartPanelAndStartsTheBusyIndicator) {
  // The scene that Play leads to has to be registered before the button is pressed.
  Scene("LoadingScene", [](Runtime& rt) { rt.CreateObject("Loading"); });
  Build({});
  Screen().btnSelectLevel(1);
  // This pointer belongs to the Select scene, so it is used before the frame below, after which
  // LoadingScene is the active one.
  Animator* animator = runtime.Find("Canvas/StartMission")->GetComponent<Animator>();
  ASSERT_TRUE(animator->Enabled());
  Screen().playbutton();
  EXPECT_FALSE(animator->Enabled());
  EXPECT_TRUE(device.BusyStarted());
  EXPECT_EQ(device.BusyStyle(), BusyIndicatorStyle::Large);
  RunFrames(1);
  EXPECT_EQ(runtime.ActiveScene(), "LoadingScene");
}

TEST_F(LevelSelectionTest, ContentErrorsNameTheFileAndTheEntry) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"multipleLocks": 1, "lockSprite": "lock", "multipleLockSprite": [], "modes": ["a", "b", "c"]})",
       "level_selection.json:1: root.multipleLocks: expected true or false, found 1"},
      {R"({"multipleLocks": true, "lockSprite": "", "multipleLockSprite": [], "modes": ["a", "b", "c"]})",
       "level_selection.json:1: lockSprite: the common lock picture needs a name"},
      {R"({"multipleLocks": true, "lockSprite": "lock", "multipleLockSprite": ["x", 3], "modes": ["a", "b", "c"]})",
       "level_selection.json:1: multipleLockSprite[1]: expected a string, found 3"},
      {R"({"multipleLocks": true, "lockSprite": "lock", "multipleLockSprite": [], "modes": ["a"]})",
       "level_selection.json:1: modes: expected 3 mode names, found 1"},
      {R"({"multipleLocks": true, "lockSprite": "lock", "modes": ["a", "b", "c"]})",
       "level_selection.json:1: root.multipleLockSprite: missing"},
      {R"({"multipleLocks": true, "lockSprite": "lock", "multipleLockSprite": [], "modes": ["a", "b", "c"], "startPanelSeconds": 3})",
       "level_selection.json:1: root.startPanelSeconds: expected a number from 0 to 2, found 3"},
  };
  for (const Case& c : cases) {
    ContentErrors errors;
    auto file = ContentFile::Parse(LevelSelectionContent::kFile, c.text, errors);
    ASSERT_TRUE(file) << c.text;
    EXPECT_FALSE(LevelSelectionContent::Load(*file, errors)) << c.text;
    EXPECT_NE(std::find(errors.begin(), errors.end(), c.error), errors.end()) << c.text;
  }

  std::string tooMany = R"({"multipleLocks": true, "lockSprite": "lock", "modes": ["a", "b", "c"],
                           "startPanelSeconds": 0.35, "multipleLockSprite": [)";
  for (int i = 0; i < 31; ++i) tooMany += i ? ", \"p\"" : "\"p\"";
  ContentErrors errors;
  auto file = ContentFile::Parse(LevelSelectionContent::kFile, tooMany + "]}", errors);
  ASSERT_TRUE(file);
  EXPECT_FALSE(LevelSelectionContent::Load(*file, errors));
  EXPECT_EQ(errors.back(),
            "level_selection.json:2: multipleLockSprite: expected at most 30 pictures, found 31");
}

TEST_F(LevelSelectionTest, TheShippedContentLoads) {
  ContentErrors errors;
  auto file = ContentFile::Read(LevelSelectionContent::kFile, errors);
  ASSERT_TRUE(file) << (errors.empty() ? "" : errors.front());
  ASSERT_TRUE(LevelSelectionContent::Load(*file, errors)) << errors.front();
  // One picture for each of the 30 levels, so no shipped level falls back to the common lock.
  EXPECT_EQ(LevelSelectionContent::Get().multipleLockSprite.size(), 30u);
}

}  // namespace
}  // namespace sp
