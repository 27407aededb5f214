// The graphics preset at the first start in the window: the first frames after the ones that
// make shaders and texts are timed, slow ones choose Low and quick ones High, once; a preset in
// the store is kept and is what the view draws with.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GraphicsPreset.h"
#include "platform/core/Log.h"
#include "platform/headless/MemoryStoreBackend.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/GameView.h"

namespace sp {
namespace {

TEST(DesktopGraphicsPreset, SlowFirstFramesChooseLowOnceAndAStoredPresetIsKept) {
  struct Case {
    const char* stored;  // nullptr: no preset yet
    double frameSeconds;
    std::string chosen;
  } cases[] = {{nullptr, 0.050, "Low"},
               {nullptr, 0.010, "High"},
               {"High", 0.050, "High"},
               {"Low", 0.010, "Low"}};
  for (const Case& c : cases) {
    Log log;
    SettingsStore store(std::make_unique<MemoryStoreBackend>(), log);
    if (c.stored) store.SetString("Graphics", c.stored);
    GraphicsPreset preset;
    // The frames that make shaders are slow everywhere and do not count.
    for (int i = 0; i < GraphicsPreset::kSkipped; ++i) preset.Timed(store, 1.0);
    for (int i = 0; i < GraphicsPreset::kTimed - 1; ++i) preset.Timed(store, c.frameSeconds);
    if (!c.stored) {
      EXPECT_EQ(store.GetString("Graphics"), "") << "chosen before the last frame";
    }
    preset.Timed(store, c.frameSeconds);
    // Later frames change nothing, however slow.
    for (int i = 0; i < 100; ++i) preset.Timed(store, c.frameSeconds < 0.02 ? 1.0 : 0.001);
    EXPECT_EQ(store.GetString("Graphics"), c.chosen) << c.frameSeconds;
  }
}

TEST(DesktopGraphicsPreset, TheViewDrawsWithTheStoresPreset) {
  std::string error;
  auto window = DesktopWindow::Open(DesktopWindow::Mode::Offscreen, 320, 200, error);
  ASSERT_TRUE(window) << error;
  Log log;
  GameView view(window->Gl(), log);
  SettingsStore store(std::make_unique<MemoryStoreBackend>(), log);
  GraphicsPreset::Apply(store, view);
  EXPECT_EQ(view.Scene().GetQuality(), SceneRenderer::Quality::High) << "without a preset";
  store.SetString("Graphics", "Low");
  GraphicsPreset::Apply(store, view);
  EXPECT_EQ(view.Scene().GetQuality(), SceneRenderer::Quality::Low);
  store.SetString("Graphics", "High");
  GraphicsPreset::Apply(store, view);
  EXPECT_EQ(view.Scene().GetQuality(), SceneRenderer::Quality::High);
}

}  // namespace
}  // namespace sp
