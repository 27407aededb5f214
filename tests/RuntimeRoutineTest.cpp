// Routines and delayed calls: waits in game and real time, resuming order, and what hiding,
// disabling and destroying the owner do to them.
#include "RuntimeFixture.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

// A component that runs the routines a test hands it.
class RtWaiter : public Component {
  SP_COMPONENT(RtWaiter)
 public:
  std::vector<std::string> steps;
  std::vector<std::string>* echo = nullptr;  // a copy of the steps that outlives the component
  long Frame() const { return GetRuntime().Time().frameCount; }
  void Step(const std::string& s) {
    steps.push_back(s + "@" + std::to_string(Frame()));
    if (echo) echo->push_back(steps.back());
  }

  Routine WaitSeconds(double s, std::string name) {
    Step(name + " begins");
    co_await Seconds(s);
    Step(name + " ends");
  }
  Routine WaitRealSeconds(double s) {
    co_await RealSeconds(s);
    Step("real ends");
  }
  Routine Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      co_await NextFrame();
      Step("tick");
    }
  }
  // Hides its own object while running, then would go on.
  Routine HideSelf() {
    co_await NextFrame();
    Object().SetActive(false);
    Step("after hide");
    co_await NextFrame();
    Step("never");
  }
  // Destroys its own object while running: the step finishes, nothing after it runs.
  Routine DestroySelf() {
    co_await NextFrame();
    GetRuntime().Destroy(Object());
    Step("after destroy");
    co_await NextFrame();
    Step("never");
  }
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

SP_DESCRIBE(RtWaiter, c) {
  (void)c;
}

class RuntimeRoutines : public RuntimeFixture {
 protected:
  RtWaiter& Waiter(const std::string& name = "W") {
    return runtime.CreateObject(name).AddComponent<RtWaiter>();
  }
  using Steps = std::vector<std::string>;
};

TEST_F(RuntimeRoutines, TwoSecondWaitEndsAtFrame120AndNeverWhileTimeIsFrozen) {
  RtWaiter& w = Waiter();
  w.StartRoutine(w.WaitSeconds(2, "wait"));
  EXPECT_EQ(w.steps, (Steps{"wait begins@0"}));  // code before the first wait runs at once
  RunFrames(119);
  EXPECT_EQ(w.steps.size(), 1u);
  RunFrames(1);
  EXPECT_EQ(w.steps, (Steps{"wait begins@0", "wait ends@120"}));

  RtWaiter& frozen = Waiter("Frozen");
  runtime.Time().timeScale = 0;
  frozen.StartRoutine(frozen.WaitSeconds(2, "frozen"));
  RunFrames(600);
  EXPECT_EQ(frozen.steps.size(), 1u);
  runtime.Time().timeScale = 0.5f;  // half speed: 2 s of game time take 240 frames
  RunFrames(239);
  EXPECT_EQ(frozen.steps.size(), 1u);
  RunFrames(1);
  EXPECT_EQ(frozen.steps.back(), "frozen ends@960");
}

TEST_F(RuntimeRoutines, ZeroWaitAndNextFrameResumeInTheNextFrameNeverTheSameOne) {
  RtWaiter& w = Waiter();
  w.onUpdate = [&] {
    if (w.Frame() == 3) {
      w.StartRoutine(w.WaitSeconds(0, "zero"));
      w.StartRoutine(w.Ticks(2));
    }
  };
  RunFrames(6);
  EXPECT_EQ(w.steps, (Steps{"zero begins@3", "zero ends@4", "tick@4", "tick@5"}));
}

TEST_F(RuntimeRoutines, RealTimeWaitIgnoresTheTimeScale) {
  RtWaiter& w = Waiter();
  runtime.Time().timeScale = 0;
  w.StartRoutine(w.WaitRealSeconds(1));
  RunFrames(60);
  EXPECT_EQ(w.steps, (Steps{"real ends@60"}));
}

TEST_F(RuntimeRoutines, DueRoutinesAndCallsResumeByDueTimeThenInTheOrderScheduled) {
  RtWaiter& w = Waiter();
  std::vector<std::string> order;
  auto routine = [&](double s, std::string name) -> Routine {
    co_await Seconds(s);
    order.push_back(name);
  };
  w.StartRoutine(routine(0.9, "late, scheduled first"));
  w.StartRoutine(routine(0.3, "early A"));
  w.Invoke([&] { order.push_back("early call"); }, 0.3);
  w.StartRoutine(routine(0.3, "early B"));
  runtime.Frame(0.5);
  // Scheduled at 0.5 with a wait of 0.2: due at 0.7, before the 0.9 scheduled earlier.
  w.StartRoutine(routine(0.2, "middle"));
  runtime.Frame(1.0);  // everything left is due in this one frame
  EXPECT_EQ(order, (Steps{"early A", "early call", "early B", "middle", "late, scheduled first"}));
}

TEST_F(RuntimeRoutines, HidingStopsRoutinesForGoodDisablingDoesNot) {
  RtWaiter& hidden = Waiter("Hidden");
  RtWaiter& disabled = Waiter("Disabled");
  hidden.StartRoutine(hidden.Ticks(10));
  disabled.StartRoutine(disabled.Ticks(3));
  RunFrames(1);
  hidden.Object().SetActive(false);
  disabled.SetEnabled(false);
  RunFrames(2);
  hidden.Object().SetActive(true);  // showing again does not resume
  RunFrames(3);
  EXPECT_EQ(hidden.steps, (Steps{"tick@1"}));
  EXPECT_EQ(disabled.steps, (Steps{"tick@1", "tick@2", "tick@3"}));
  // Hiding a parent stops the routines of the children too.
  SceneObject& parent = runtime.CreateObject("Parent");
  RtWaiter& child = runtime.CreateObject("Child", &parent).AddComponent<RtWaiter>();
  child.StartRoutine(child.Ticks(5));
  parent.SetActive(false);
  parent.SetActive(true);
  RunFrames(2);
  EXPECT_TRUE(child.steps.empty());
}

TEST_F(RuntimeRoutines, RoutineThatHidesOrDestroysItsOwnObjectFinishesItsStepAndStops) {
  RtWaiter& w = Waiter();
  w.StartRoutine(w.HideSelf());
  RunFrames(4);
  EXPECT_EQ(w.steps, (Steps{"after hide@1"}));

  RtWaiter& d = Waiter("Destroyer");
  Steps echo;
  d.echo = &echo;
  d.StartRoutine(d.DestroySelf());
  RunFrames(3);
  EXPECT_EQ(echo, (Steps{"after destroy@5"}));  // frames 1-4 ran above
  EXPECT_EQ(runtime.Find("Destroyer"), nullptr);
}

TEST_F(RuntimeRoutines, StartingOnAHiddenObjectLogsAndRunsNothing) {
  RtWaiter& w = Waiter("Asleep");
  w.Object().SetActive(false);
  w.StartRoutine(w.WaitSeconds(0, "hidden"));
  RunFrames(2);
  EXPECT_TRUE(w.steps.empty());
  EXPECT_TRUE(Logged("StartRoutine: 'Asleep' is hidden; the routine of RtWaiter does not run"));
}

TEST_F(RuntimeRoutines, DelayedCallSurvivesHidingAndDisablingButDiesWithItsOwner) {
  RtWaiter& survivor = Waiter("Survivor");
  RtWaiter& doomed = Waiter("Doomed");
  int survivorCalls = 0, doomedCalls = 0;
  survivor.Invoke([&] { ++survivorCalls; }, 0.5);
  doomed.Invoke([&] { ++doomedCalls; }, 0.5);
  doomed.StartRoutine(doomed.Ticks(10));
  survivor.Object().SetActive(false);
  survivor.SetEnabled(false);
  RunFrames(1);
  runtime.Destroy(doomed.Object());
  RunFrames(60);
  EXPECT_EQ(survivorCalls, 1);
  EXPECT_EQ(doomedCalls, 0);
  EXPECT_EQ(runtime.Find("Doomed"), nullptr);

  RtWaiter& cancelled = Waiter("Cancelled");
  cancelled.Invoke([&] { ++survivorCalls; }, 0.1);
  cancelled.CancelInvoke();
  RunFrames(30);
  EXPECT_EQ(survivorCalls, 1);
}

TEST_F(RuntimeRoutines, StopAllRoutinesStopsOnlyThatComponent) {
  RtWaiter& a = Waiter("A");
  RtWaiter& b = Waiter("B");
  a.StartRoutine(a.Ticks(5));
  b.StartRoutine(b.Ticks(2));
  RunFrames(1);
  a.StopAllRoutines();
  RunFrames(3);
  EXPECT_EQ(a.steps, (Steps{"tick@1"}));
  EXPECT_EQ(b.steps, (Steps{"tick@1", "tick@2"}));
}

}  // namespace sp
