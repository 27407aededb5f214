// One frame of the mission scene "GamePlay" on level 30 in a fight: the player stands among the
// soldiers, who have heard his shot and closed in, with every component of the scene live (their
// cover, peeks and flanks, the navigation crowd, their shots, sight lines and every step through
// the collision world, the HUD, the tally, statistics, score, the flow controller, the ad service
// on the simulated network).
//
//   BM_GamePlayFrame      level 30 as shipped (22 enemies)
//   BM_SoldierCount/N     level 30 with N soldiers around the player (22 to 352): how the frame
//                         grows with the size of the fight
//
// Each prints its time as a share of a 60 Hz frame (16.7 ms). Each times the same 600 frames of
// its fight on every run (10 s of game time after 10 s of warm-up), so runs and builds compare
// like with like, and an instruction count (callgrind, see MeasuredFrames) divides by 600.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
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
constexpr int kLevel = 30;
// Where the player stands: among level 30's enemies.
constexpr Vec3 kPlayerAt{0, 0, 25};

// The time of one frame by number of soldiers, for the growth line printed at the end.
std::map<int, double>& FrameTimes() {
  static std::map<int, double> times;
  return times;
}

// Reads the content files, with level 30's enemies replaced by `soldiers` soldiers on a spiral
// around the player (0: as shipped). Returns an error, or empty.
std::string LoadContent(int soldiers) {
  ContentErrors errors;
  if (!ContentCatalogue::LoadAll(errors)) return errors.front();
  if (soldiers == 0) return {};
  std::vector<LevelData> levels = LevelCatalogue::Levels();
  for (LevelData& level : levels) {
    if (level.number != kLevel) continue;
    level.enemies.clear();
    for (int i = 0; i < soldiers; ++i) {
      // Evenly spread over a disc from 4 m to 22 m, inside the soldiers' notice range.
      const double radius = 4 + 18 * std::sqrt((i + 0.5) / soldiers);
      const double angle = i * std::numbers::pi * (3 - std::sqrt(5.0));
      level.enemies.push_back({EnemyKind::Soldier,
                               Vec3(kPlayerAt.x + static_cast<float>(radius * std::cos(angle)), 0,
                                    kPlayerAt.z + static_cast<float>(radius * std::sin(angle))),
                               180,
                               {}});
    }
  }
  LevelCatalogue::Replace(std::move(levels));
  return {};
}

// The frames that are timed, out of line so that a profiler can be told to count only these
// (valgrind --tool=callgrind --toggle-collect='*MeasuredFrames*').
[[gnu::noinline]] void MeasuredFrames(benchmark::State& state, SimulatedAdNetwork& ads,
                                      Runtime& runtime) {
  for (auto _ : state) {
    ads.Frame();
    runtime.Frame(kFrame);
  }
}

// Level 30 of the mission with the fight under way; `soldiers` as for LoadContent.
void Fight(benchmark::State& state, int soldiers) {
  if (std::string error = LoadContent(soldiers); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  Log log;
  HeadlessDevice device;
  SettingsStore store(std::make_unique<MemoryStoreBackend>(), log);
  store.SetInt("level", kLevel);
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

  // The player fires a shot that the soldiers hear, and does not die, so the fight goes on.
  SoldierAI::aiActive = true;
  PlayerHealth* player = runtime.FindObjectOfType<PlayerHealth>();
  player->Object().SetPosition(kPlayerAt);
  player->maxHitPoints = player->hitPoints = 1e9f;
  frame();
  runtime.FindObjectOfType<WeaponHolder>()->Fire();
  for (int i = 0; i < 600; ++i) frame();  // the soldiers take cover and close in

  int inLevel = 0, fighting = 0, moving = 0;
  for (Component* c : runtime.AllComponents())
    if (auto* soldier = dynamic_cast<SoldierAI*>(c); soldier && soldier->IsActiveAndEnabled()) {
      ++inLevel;
      fighting += soldier->Aware();
      moving += soldier->Moving();
    }

  const auto began = std::chrono::steady_clock::now();
  MeasuredFrames(state, ads, runtime);
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
  SoldierAI::aiActive = false;

  const double perFrame = spent.count() / static_cast<double>(state.iterations());
  char label[96];
  std::snprintf(label, sizeof label, "%.4f %% of a 60 Hz frame (16.7 ms)", 100 * perFrame / kFrame);
  if (soldiers == 0) state.SetLabel(label);
  state.counters["share_of_60Hz_frame_pct"] = 100 * perFrame / kFrame;
  state.counters["soldiers"] = inLevel;
  state.counters["fighting"] = fighting;
  // Those on the move when the timing starts: a soldier who stands (in cover, firing) costs far
  // less than one the crowd steers and whose body sweeps through the others.
  state.counters["moving"] = moving;
  state.counters["components"] = static_cast<double>(runtime.AllComponents().size());
  if (soldiers > 0) {
    state.SetComplexityN(soldiers);
    FrameTimes()[soldiers] = perFrame;
  }
}

void BM_GamePlayFrame(benchmark::State& state) {
  Fight(state, 0);
}
BENCHMARK(BM_GamePlayFrame)->Iterations(600);

void BM_SoldierCount(benchmark::State& state) {
  Fight(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SoldierCount)
    ->Iterations(600)
    ->Arg(22)
    ->Arg(44)
    ->Arg(88)
    ->Arg(176)
    ->Arg(352)
    ->Complexity(benchmark::oNLogN);

}  // namespace
}  // namespace sp

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const auto& times = sp::FrameTimes();
  if (times.size() > 1) {
    const auto& [fewest, base] = *times.begin();
    for (const auto& [soldiers, time] : times)
      std::printf("%3d soldiers: %.1fx the frame of %d\n", soldiers, time / base, fewest);
  }
  return 0;
}
