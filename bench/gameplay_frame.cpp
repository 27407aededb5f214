// One frame of the mission scene "GamePlay" on the level with the most enemies, every component
// live: the soldiers' AI on and fighting the player in the middle of the level (taking cover,
// peeking, flanking, moving with the navigation crowd, their shots and sight lines and every step
// through the collision world), the HUD, the tally, statistics, score, the flow controller and
// the ad service on the simulated network. `frame_share_%` is the frame's processor time as a
// share of the 16.7 ms a frame has at 60 frames a second.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

#include "kits/PlayerHealth.h"
#include "kits/SoldierAI.h"
#include "kits/WeaponHolder.h"
#include "mission/LevelCatalogue.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/MemoryStoreBackend.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/store/SettingsStore.h"
#include "scenes/SurvivingServices.h"

namespace sp {
namespace {

constexpr double kFrame = 1.0 / 60;

// Processor time of this thread, in seconds (what the frames cost, whatever else runs).
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_GamePlayFrame(benchmark::State& state) {
  ContentErrors errors;
  if (!ContentCatalogue::LoadAll(errors)) {
    state.SkipWithError(errors.front().c_str());
    return;
  }
  const LevelData* busiest = LevelCatalogue::Busiest();
  Log log;
  HeadlessDevice device;
  SettingsStore store(std::make_unique<MemoryStoreBackend>(), log);
  store.SetInt("level", busiest->number);
  store.SetInt("grenade", 3);
  Runtime runtime(store, device, log);
  SimulatedAdNetwork ads(runtime);
  SceneCatalogue::RegisterAll(runtime);
  CreateSurvivingServices(runtime);
  runtime.LoadSceneNow("GamePlay");
  auto frame = [&] {
    ads.Frame();
    runtime.Frame(kFrame);
  };
  frame();

  // The player stands among the enemies, fires a shot that they hear, and does not die, so the
  // fight goes on.
  SoldierAI::aiActive = true;
  PlayerHealth* player = runtime.FindObjectOfType<PlayerHealth>();
  player->Object().SetPosition({0, 0, 25});
  player->maxHitPoints = player->hitPoints = 1e9f;
  frame();
  runtime.FindObjectOfType<WeaponHolder>()->Fire();
  for (int i = 0; i < 600; ++i) frame();  // the soldiers take cover and close in

  int fighting = 0;
  for (Component* c : runtime.AllComponents())
    if (auto* soldier = dynamic_cast<SoldierAI*>(c);
        soldier && soldier->Object().ActiveInHierarchy() && soldier->Aware())
      ++fighting;

  const double before = ThreadSeconds();
  for (auto _ : state) frame();
  const double perFrame = (ThreadSeconds() - before) / static_cast<double>(state.iterations());
  state.counters["enemies"] = busiest->EnemyTotal();
  state.counters["soldiers_fighting"] = fighting;
  state.counters["components"] = static_cast<double>(runtime.AllComponents().size());
  // The frame's processor time as a share of the 1/60 s a frame has, in percent.
  state.counters["frame_share_%"] = perFrame / kFrame * 100;
}
BENCHMARK(BM_GamePlayFrame);

}  // namespace
}  // namespace sp

BENCHMARK_MAIN();
