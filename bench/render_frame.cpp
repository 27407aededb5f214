// One frame of the mission as the desktop draws it, on level 30: the game's frame, then the 3D
// view (shadow map, sky, every mesh of the level, the gun in hand) and the HUD over it, finished
// by the GPU. Offscreen on Mesa, so on a machine without a GPU this is the software renderer
// llvmpipe. Prints the time of a frame and its share of the 16.7 ms a frame has at 60 frames a
// second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/content/ContentCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/MemoryStoreBackend.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/GameView.h"
#include "platform/store/SettingsStore.h"
#include "scenes/SurvivingServices.h"

namespace sp {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kBudgetMs = 1000.0 / 60;

void BM_RenderLevel30Frame(benchmark::State& state) {
  ContentErrors errors;
  if (!ContentCatalogue::LoadAll(errors)) {
    state.SkipWithError(errors.front().c_str());
    return;
  }
  std::string error;
  auto window = DesktopWindow::Open(DesktopWindow::Mode::Offscreen, 1280, 720, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  Log log;
  GameView view(window->Gl(), log);
  if (!view.Ok()) {
    state.SkipWithError(view.Error().c_str());
    return;
  }
  view.Fit(1280, 720);
  HeadlessDevice device;
  SettingsStore store(std::make_unique<MemoryStoreBackend>(), log);
  store.SetInt("level", 30);
  Runtime runtime(store, device, log);
  SimulatedAdNetwork ads(runtime);
  SceneCatalogue::RegisterAll(runtime);
  CreateSurvivingServices(runtime);
  runtime.LoadSceneNow("GamePlay");
  auto frame = [&] {
    ads.Frame();
    runtime.Frame(kFrame);
    view.Draw(runtime, {});
    window->Present();
  };
  for (int i = 0; i < 10; ++i) frame();  // shaders and meshes are made on first use

  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) frame();
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  state.counters["frame_ms"] = ms;
  state.counters["of_16.7ms"] = ms / kBudgetMs;
  state.counters["meshes_drawn"] = view.Scene().DrawnMeshes();
}
BENCHMARK(BM_RenderLevel30Frame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sp

BENCHMARK_MAIN();
