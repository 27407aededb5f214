// A mission frame runs hundreds of components: once a scene is running, frames must not touch the
// heap. Counts allocations made while frames run.
#include "AllocationCounter.h"
#include "RuntimeFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

// A busy component: updates every frame, waits a frame in a loop, and moves.
class RtBusy : public Component {
  SP_COMPONENT(RtBusy)
 public:
  int updates = 0, ticks = 0;
  void Start() override { StartRoutine(Loop()); }
  void Update() override { ++updates; }
  void LateUpdate() override {
    Object().SetLocalPosition(Object().LocalPosition() + Vec3{0.001f, 0, 0});
  }

 private:
  Routine Loop() {
    while (true) {
      co_await NextFrame();
      ++ticks;
      co_await Seconds(0.05);
    }
  }
};

SP_DESCRIBE(RtBusy, c) {
  (void)c;
}

class RuntimeAllocation : public RuntimeFixture {};

TEST_F(RuntimeAllocation, SteadyFramesDoNotAllocate) {
  if (!AllocationCounter::Available()) GTEST_SKIP() << "no allocation counting in this build";
  Scene("Busy", [](Runtime& rt) {
    for (int group = 0; group < 20; ++group) {
      SceneObject& parent = rt.CreateObject("Group");
      for (int i = 0; i < 15; ++i) {
        SceneObject& o = rt.CreateObject("Item", &parent);
        o.AddComponent<RtBusy>();
        if (i == 0) {
          o.AddComponent<Rigidbody>().useGravity = false;
          o.AddComponent<SphereCollider>().isTrigger = true;
        }
      }
    }
  });
  Load("Busy");
  RunFrames(120);  // lists reach their working size
  AllocationCounter::Start();
  RunFrames(120);
  EXPECT_EQ(AllocationCounter::Stop(), 0);
  RtBusy* busy = runtime.FindObjectOfType<RtBusy>();
  ASSERT_NE(busy, nullptr);
  EXPECT_EQ(busy->updates, 240);
  EXPECT_GT(busy->ticks, 30);
}

}  // namespace sp
