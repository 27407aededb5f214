// The cost of one runtime frame with a mission's worth of components: objects in groups, each
// component updating, a share of them waiting in routines, a few moving bodies and triggers.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"

namespace sp {

// The unit of load: Update adds the frame time to a sum, a small piece of work in each frame, and
// a worker with waits set also runs an endless routine beside it.
class BenchWorker : public Component {
  SP_COMPONENT(BenchWorker)
 public:
  bool waits = false;
  float sum = 0;
  void Start() override {
    if (waits) StartRoutine(Loop());
  }
  void Update() override { sum += GetRuntime().Time().deltaTime; }

 private:
  // With frames of 1/60 s, a wait of 0.1 s lasts about six frames, so each routine resumes in only
  // about one frame of six.
  Routine Loop() {
    while (true) co_await Seconds(0.1);
  }
};

SP_DESCRIBE(BenchWorker, c) {
  (void)c;
}

namespace {

// Loads nothing and reports every write as done, so no disk work gets into the frame time.
class NullBackend : public StoreBackend {
 public:
  void Load(std::map<std::string, StoredValue>&, Log&) override {}
  bool Write(const std::map<std::string, StoredValue>&, Log&) override { return true; }
};

void Frame(benchmark::State& state) {
  Log log;
  HeadlessDevice device;
  SettingsStore store(std::make_unique<NullBackend>(), log);
  Runtime runtime(store, device, log);
  const int components = static_cast<int>(state.range(0));
  runtime.RegisterScene("Mission", [&](Runtime& rt) {
    SceneObject* group = nullptr;
    for (int i = 0; i < components; ++i) {
      // i = 0 makes a group before the first holder needs one. 100 components give 5 groups, 100
      // holders and 100 items: 205 objects, three levels deep.
      if (i % 20 == 0) group = &rt.CreateObject("Group");
      SceneObject& o = rt.CreateObject("Item", &rt.CreateObject("Holder", group));
      o.AddComponent<BenchWorker>().waits = i % 4 == 0;
      // With 100 components, items 0 and 50 get bodies, and only item 0's collider is a trigger.
      if (i % 50 == 0) {
        o.AddComponent<Rigidbody>().useGravity = false;
        o.AddComponent<SphereCollider>().isTrigger = i % 100 == 0;
      }
    }
  });
  runtime.LoadSceneNow("Mission");
  // One second of game time runs untimed, so the Starts and the routines' first waits are not
  // measured.
  for (int i = 0; i < 60; ++i) runtime.Frame(1.0 / 60);
  for (auto _ : state) runtime.Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * components);
}

}  // namespace

BENCHMARK(Frame)->Arg(100)->Arg(500)->Arg(2000);

}  // namespace sp

BENCHMARK_MAIN();
