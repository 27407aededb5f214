// The mark that shows a state: it follows the watched object's active flag or its button, both
// ways round, and picks up a change made in the same frame.
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "behaviours/StateMark.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/ui/Button.h"

namespace sp {

// Hides or shows its object in its Update, as the menu switches its panels.
class MarkSwitcher : public Component {
  SP_COMPONENT(MarkSwitcher)
 public:
  bool show = true;
  void Update() override { Object().SetActive(show); }
};

SP_DESCRIBE(MarkSwitcher, c) {
  c.Field("show", &MarkSwitcher::show);
}

namespace {

class StateMarkTest : public RuntimeFixture {
 protected:
  // A watched object (with a button), a mark, and the holder carrying the mark's component.
  void Build(bool watchInteractable, bool inverted) {
    Scene("Marks", [=, this](Runtime& rt) {
      SceneObject& holder = rt.CreateObject("Holder");
      watched = &rt.CreateObject("Watched");
      button = &watched->AddComponent<Button>();
      mark = &rt.CreateObject("Mark");
      StateMark& state = holder.AddComponent<StateMark>();
      state.watched = *watched;
      state.mark = *mark;
      state.watchInteractable = watchInteractable;
      state.inverted = inverted;
    });
    Load("Marks");
  }

  SceneObject* watched = nullptr;
  SceneObject* mark = nullptr;
  Button* button = nullptr;
};

TEST_F(StateMarkTest, FollowsTheWatchedState) {
  struct Case {
    bool watchInteractable, inverted;
    bool active, interactable;
    bool markShown;
  };
  const Case cases[] = {
      // The active flag, whatever the button says.
      {false, false, true, false, true},
      {false, false, false, true, false},
      {false, true, true, true, false},
      {false, true, false, true, true},
      // The button, whether its object is shown or not.
      {true, false, true, true, true},
      {true, false, true, false, false},
      {true, false, false, true, true},
      {true, true, true, false, true},
  };
  for (const Case& c : cases) {
    Build(c.watchInteractable, c.inverted);
    watched->SetActive(c.active);
    button->interactable = c.interactable;
    RunFrames(1);
    EXPECT_EQ(mark->ActiveSelf(), c.markShown)
        << "interactable " << c.watchInteractable << ", inverted " << c.inverted << ", active "
        << c.active << ", button " << c.interactable;
  }
}

TEST_F(StateMarkTest, FollowsAChangeMadeLaterInTheSameFrame) {
  Build(false, false);
  // The watched object is switched by a component updated after the mark's.
  MarkSwitcher& switcher = watched->AddComponent<MarkSwitcher>();
  RunFrames(2);
  ASSERT_TRUE(mark->ActiveSelf());
  switcher.show = false;
  RunFrames(1);
  EXPECT_FALSE(mark->ActiveSelf());
}

}  // namespace
}  // namespace sp
