// One frame of the mission scene "GamePlay" on the level with the most enemies, every component
// live: the soldiers' AI on and fighting the player in the middle of the field, the HUD, the
// tally, statistics, score, the flow controller and the ad service on the simulated network.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "kits/PlayerHealth.h"
#include "kits/SoldierAI.h"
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

  // The player stands among the enemies and does not die, so the fight goes on.
  SoldierAI::aiActive = true;
  PlayerHealth* player = runtime.FindObjectOfType<PlayerHealth>();
  player->Object().SetPosition({0, 0, 25});
  player->maxHitPoints = player->hitPoints = 1e9f;
  for (int i = 0; i < 600; ++i) frame();  // the soldiers notice and close in

  int fighting = 0;
  for (Component* c : runtime.AllComponents())
    if (auto* soldier = dynamic_cast<SoldierAI*>(c);
        soldier && soldier->Object().ActiveInHierarchy() && soldier->state == SoldierState::Attack)
      ++fighting;

  for (auto _ : state) frame();
  state.counters["enemies"] = busiest->EnemyTotal();
  state.counters["soldiers_shooting"] = fighting;
  state.counters["components"] = static_cast<double>(runtime.AllComponents().size());
}
BENCHMARK(BM_GamePlayFrame);

}  // namespace
}  // namespace sp

BENCHMARK_MAIN();
