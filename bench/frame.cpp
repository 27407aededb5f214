// One frame of a busy scene: 200 objects, 100 of them carrying a component that reads four
// settings-store keys every frame (the way HUD texts and wallets poll the profile).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/MemoryStoreBackend.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"

namespace sp {

// Reads the profile's money and stocks every frame.
class StorePoller : public Component {
  SP_COMPONENT(StorePoller)
 public:
  long long total = 0;

  void Update() override {
    SettingsStore& store = GetRuntime().Store();
    total += store.GetInt("Coins") + store.GetInt("HealthKits") + store.GetInt("Grenades") +
             static_cast<long long>(store.GetFloat("Sensitivity", 1.0f));
  }
};

SP_DESCRIBE(StorePoller, c) {
  (void)c;
}

namespace {

void BuildPollingScene(Runtime& runtime) {
  for (int i = 0; i < 100; ++i) {
    SceneObject& holder = runtime.CreateObject("Poller" + std::to_string(i));
    holder.AddComponent<StorePoller>();
    runtime.CreateObject("Decor" + std::to_string(i), &holder);
  }
}

void BM_Frame(benchmark::State& state) {
  Log log;
  HeadlessDevice device;
  SettingsStore store(std::make_unique<MemoryStoreBackend>(), log);
  store.SetInt("Coins", 1500);
  store.SetInt("HealthKits", 2);
  store.SetInt("Grenades", 3);
  store.SetFloat("Sensitivity", 1.5f);
  Runtime runtime(store, device, log);
  runtime.RegisterScene("Polling", BuildPollingScene);
  runtime.LoadSceneNow("Polling");
  runtime.Frame(1.0 / 60);  // the Starts
  for (auto _ : state) runtime.Frame(1.0 / 60);
  state.counters["objects"] = static_cast<double>(runtime.Roots().size() * 2);
}
BENCHMARK(BM_Frame);

}  // namespace
}  // namespace sp

BENCHMARK_MAIN();
