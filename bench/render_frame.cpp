// A frame of the game as the desktop draws it, side by side with its limit: the 3D view and the
// UI drawn by the renderer (level 30 of the mission on each graphics preset, and the main menu),
// then the same triangles drawn in one call each with a trivial shader (LimitFrame). Offscreen
// on Mesa, so on a machine without a GPU this is the software renderer llvmpipe, whose threads
// count in the CPU time. Counters per frame: cpu_ms and wall_ms of the renderer (the game's own
// frame is left out), limit_cpu_ms and limit_wall_ms, cpu_ratio_to_limit, and the GL calls,
// draw calls, meshes and triangles of a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <tuple>

#include "GlCalls.h"
#include "LimitFrame.h"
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
constexpr int kWidth = 1280, kHeight = 720;

// CPU time of the whole process (every thread of the software renderer), and wall time, in ms.
struct Clock {
  double cpu = 0, wall = 0;
  static Clock Now() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    const auto wall = std::chrono::steady_clock::now().time_since_epoch();
    return {static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6,
            std::chrono::duration<double, std::milli>(wall).count()};
  }
};

void BM_Render(benchmark::State& state, const std::string& scene, SceneRenderer::Quality quality) {
  ContentErrors errors;
  if (!ContentCatalogue::LoadAll(errors)) return state.SkipWithError(errors.front().c_str());
  std::string error;
  auto window = DesktopWindow::Open(DesktopWindow::Mode::Offscreen, kWidth, kHeight, error);
  if (!window) return state.SkipWithError(error.c_str());
  Log log;
  GameView view(window->Gl(), log);
  if (!view.Ok()) return state.SkipWithError(view.Error().c_str());
  view.Fit(kWidth, kHeight);
  view.Scene().SetQuality(quality);
  HeadlessDevice device;
  SettingsStore store(std::make_unique<MemoryStoreBackend>(), log);
  store.SetInt("level", 30);
  store.SetInt("accept", 1);
  Runtime runtime(store, device, log);
  SimulatedAdNetwork ads(runtime);
  SceneCatalogue::RegisterAll(runtime);
  CreateSurvivingServices(runtime);
  runtime.GetRandom().ForceNext({98});  // no invitation to more games over the menu
  runtime.LoadSceneNow(scene);
  auto draw = [&] {
    view.Draw(runtime, {});
    window->Present();
  };
  for (int i = 0; i < 10; ++i) {  // shaders, meshes and texts are made on first use
    ads.Frame();
    runtime.Frame(kFrame);
    draw();
  }
  bench::CountGlCalls();
  const bench::GlCalls before = bench::GlCallCounts();
  Clock spent;
  for (auto _ : state) {
    ads.Frame();
    runtime.Frame(kFrame);
    const Clock start = Clock::Now();
    draw();
    const Clock end = Clock::Now();
    spent.cpu += end.cpu - start.cpu, spent.wall += end.wall - start.wall;
    state.SetIterationTime((end.wall - start.wall) / 1e3);
  }
  const auto frames = static_cast<double>(state.iterations());
  const bench::GlCalls after = bench::GlCallCounts();

  const Viewport& v = view.GetViewport();
  bench::LimitFrame limit(window->Gl().DesktopGl(), runtime, view.UiPainter().LastPositions());
  if (!limit.Error().empty()) return state.SkipWithError(limit.Error().c_str());
  const bool has3d = SceneRenderer::ActiveCamera(runtime) != nullptr;
  const glm::mat4 viewProjection = has3d ? view.Scene().LastViewProjection() : glm::mat4(0);
  auto drawLimit = [&] {
    limit.Draw(viewProjection, v.Left(), v.WindowHeight() - v.Top() - v.Height(), v.Width(),
               v.Height(), v.WindowWidth(), v.WindowHeight());
    window->Present();
  };
  for (int i = 0; i < 10; ++i) drawLimit();
  const Clock limitStart = Clock::Now();
  for (int i = 0; i < state.iterations(); ++i) drawLimit();
  const Clock limitEnd = Clock::Now();

  state.counters["cpu_ms"] = spent.cpu / frames;
  state.counters["wall_ms"] = spent.wall / frames;
  state.counters["limit_cpu_ms"] = (limitEnd.cpu - limitStart.cpu) / frames;
  state.counters["limit_wall_ms"] = (limitEnd.wall - limitStart.wall) / frames;
  state.counters["cpu_ratio_to_limit"] = spent.cpu / (limitEnd.cpu - limitStart.cpu);
  state.counters["gl_calls"] = static_cast<double>(after.calls - before.calls) / frames;
  state.counters["draw_calls"] = static_cast<double>(after.draws - before.draws) / frames;
  state.counters["ui_draws"] = view.UiPainter().LastDraws();
  state.counters["meshes_drawn"] = view.Scene().DrawnMeshes();
  state.counters["triangles"] = view.Scene().DrawnTriangles() + view.UiPainter().LastVertices() / 3;
  state.counters["limit_triangles"] = limit.Triangles();
}

const bool kRegistered = [] {
  using Q = SceneRenderer::Quality;
  for (auto [name, scene, quality] : {std::tuple{"level30/high", "GamePlay", Q::High},
                                      std::tuple{"level30/low", "GamePlay", Q::Low},
                                      std::tuple{"menu/high", "MainMenu", Q::High}})
    benchmark::RegisterBenchmark((std::string("BM_Render/") + name).c_str(), BM_Render,
                                 std::string(scene), quality)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(60);
  return true;
}();

}  // namespace
}  // namespace sp

BENCHMARK_MAIN();
