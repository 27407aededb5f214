// The whole campaign as a player goes through it: launch (the splash), the consent, the main menu,
// then each of the 30 missions chosen on the level-select screen, played to its end and won, the
// level-complete panel with its interstitial, and Next back to the menu. It runs as a scenario
// script does, frame by frame with frames of 1/60 s, and reports how much faster than real time
// the game runs: simulated time per wall time. Scene builds, saves and the simulated ad network
// all count. The interstitials that the menus show every tenth touch are off (a fixed script
// cannot tell where they fall); the level-complete interstitial of every mission is played.
//
//   BM_Campaign/memory_store   the settings store in memory (a simulation)
//   BM_Campaign/file_store     the durable file store: one write and one sync per save
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "app/ScenarioGame.h"
#include "app/ScenarioRunner.h"
#include "mission/EnemyKind.h"
#include "mission/LevelCatalogue.h"

namespace sp {
namespace {

// The campaign as a scenario script, built from the levels' enemy counts.
std::string CampaignScript() {
  std::ostringstream s;
  s << "config GoogleAds.maximumAdstouchcount 0\n"
    << "boot\nwait 8\nexpect scene MainMenu\nads close\nframes 1\n"
       "tap PrivacyPolicy.PrivacyPolicyPan/Accept\n"
       "tap MainMenuUI.MainmenuPanel/Play\nframes 2\nexpect scene LevelSelection\n";
  const auto& levels = LevelCatalogue::Levels();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const LevelData& level = levels[i];
    s << "tap LevelSelection.levels[" << i << "]\n"
      << "tap LevelSelection.startmission/Play\nframes 3\nexpect scene GamePlay\n"
      << "kill " << level.CountOf(EnemyKind::Soldier) << "\n"
      << "kill-kit " << level.CountOf(EnemyKind::Guard) << "\n"
      << "frames 1\nexpect EnemyLeft.myenemiesleft 0\n"
      << "wait 2\nexpect GameManager.pnLevelComplete:shown true\n"
      << "wait 2.1\nads close\nwait 0.5\n";
    if (i + 1 == levels.size()) break;
    s << "tap GameManager.nextButton\nframes 2\nexpect scene MainMenu\n"
      << "tap MainMenuUI.PlayButton\nframes 2\nexpect scene LevelSelection\n";
  }
  return s.str();
}

void BM_Campaign(benchmark::State& state, bool memoryStore) {
  if (!ScenarioRunner::LoadContent(std::cerr)) {
    state.SkipWithError("the content files have errors");
    return;
  }
  const std::string script = CampaignScript();
  double simulated = 0;
  ScenarioOptions options;
  options.memoryStore = memoryStore;
  options.atEnd = [&](ScenarioGame& game) { simulated = game.GetRuntime().Time().unscaledTime; };
  const ScenarioRunner runner(options);

  double wall = 0;
  for (auto _ : state) {
    std::ostringstream out;
    const auto began = std::chrono::steady_clock::now();
    const ScenarioResult result = runner.RunText("campaign", script, out);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (!result.Ok()) {
      state.SkipWithError(out.str().c_str());
      return;
    }
  }
  const double perRun = wall / static_cast<double>(state.iterations());
  char label[96];
  std::snprintf(label, sizeof label, "%.0fx real time (%.0f s simulated)", simulated / perRun,
                simulated);
  state.SetLabel(label);
}
BENCHMARK_CAPTURE(BM_Campaign, memory_store, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Campaign, file_store, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sp

BENCHMARK_MAIN();
