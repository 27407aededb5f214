// A mission frame runs hundreds of components: once a scene is running, frames must not touch the
// heap, collisions included. Counts allocations made while frames run.
#include "AllocationCounter.h"
#include "RuntimeFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

// Walks its character controller to and fro across a wall's face, sliding along it.
class RtPacer : public Component {
  SP_COMPONENT(RtPacer)
 public:
  void Update() override {
    const float side = (GetRuntime().Time().frameCount / 60) % 2 ? -1.0f : 1.0f;
    Object().GetComponent<CharacterController>()->Move({side * 0.05f, 0, 0.05f});
  }
};

SP_DESCRIBE(RtPacer, c) {
  (void)c;
}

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
    SceneObject& wall = rt.CreateObject("Wall");
    wall.SetLocalPosition({0, 1, 3});
    wall.AddComponent<BoxCollider>().size = {20, 2, 1};
    SceneObject& walker = rt.CreateObject("Walker");
    walker.AddComponent<CharacterController>();
    walker.AddComponent<SphereCollider>();
    walker.AddComponent<RtPacer>();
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
