// The control layout in the desktop window: the mouse drags a control in the main menu's editor
// of a letterboxed window, and after a restart the mission's HUD shows the control at the new
// place (the picture is saved in build/screenshots/ for a person to look at).
#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/DesktopScreenshot.h"
#include "app/TemporaryFolder.h"
#include "platform/assets/PngFile.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/reflect/ClassTable.h"
#include "platform/sdl/DesktopDevice.h"
#include "platform/sdl/DesktopInput.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/GameView.h"
#include "platform/store/FileStoreBackend.h"
#include "platform/store/PosixFileSystem.h"
#include "platform/store/SettingsStore.h"
#include "scenes/SurvivingServices.h"

namespace sp {
namespace {

using Picture = DesktopScreenshot::Picture;

// A window wider than the game's shape: the screen is 1600 x 900, with bars of 160 px left and
// right.
constexpr int kWindowWidth = 1920, kWindowHeight = 900;

// One launch of the desktop game in an offscreen window, its settings in `folder`.
class Launch {
 public:
  Launch(DesktopWindow& window, const std::string& folder)
      : window_(window),
        view_(window.Gl(), log_),
        device_(view_.GetViewport()),
        store_(std::make_unique<FileStoreBackend>(std::make_shared<PosixFileSystem>(), folder),
               log_),
        runtime_(store_, device_, log_),
        ads_(runtime_),
        input_(runtime_, view_.GetViewport(), view_.DrawList()) {
    ClassTable::ResetStatics();
    view_.Fit(kWindowWidth, kWindowHeight);
    SceneCatalogue::RegisterAll(runtime_);
    runtime_.GetRandom().ForceNext({1});  // the menu's invitation to more games stays away
  }
  ~Launch() { runtime_.ApplicationQuit(); }

  Runtime& GetRuntime() { return runtime_; }
  SettingsStore& Store() { return store_; }
  const Viewport& View() const { return view_.GetViewport(); }

  void Load(const std::string& scene) {
    CreateSurvivingServices(runtime_);
    ASSERT_TRUE(runtime_.LoadSceneNow(scene));
  }
  // Frames as the window runs them: the ad network's turn, the frame, then the picture (which is
  // what the pointer is tested against).
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ads_.Frame();
      runtime_.Frame(1.0 / 60);
      view_.Draw(runtime_, {});
    }
  }
  // The left mouse button at a point of the 1280 x 720 screen.
  void Mouse(Uint32 type, float referenceX, float referenceY) {
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(std::lround(View().WindowX(referenceX)));
    const int y = static_cast<int>(std::lround(View().WindowY(referenceY)));
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x, e.button.y = y;
    }
    input_.HandleEvent(e);
  }
  // A click on the centre of a shown object, found by its path.
  void Click(const std::string& path) {
    SceneObject* object = runtime_.Find(path);
    ASSERT_TRUE(object && object->rect) << path;
    Mouse(SDL_MOUSEBUTTONDOWN, object->rect->CenterX(), object->rect->CenterY());
    Mouse(SDL_MOUSEBUTTONUP, object->rect->CenterX(), object->rect->CenterY());
    Frames(1);
  }
  Picture Shot() {
    Picture p;
    std::string error;
    EXPECT_TRUE(window_.ReadPixels(p.rgba, p.width, p.height, error)) << error;
    return p;
  }

 private:
  DesktopWindow& window_;
  Log log_;
  GameView view_;
  DesktopDevice device_;
  SettingsStore store_;
  Runtime runtime_;
  SimulatedAdNetwork ads_;
  DesktopInput input_;
};

// How far apart two pictures are over a square of the reference screen: the mean difference of
// the colour channels, 0 to 255.
double Difference(const Picture& a, const Picture& b, const Viewport& view, float x, float y) {
  double sum = 0;
  int count = 0;
  for (float dy = -30; dy <= 30; dy += 3)
    for (float dx = -30; dx <= 30; dx += 3) {
      const int px = static_cast<int>(view.WindowX(x + dx)),
                py = static_cast<int>(view.WindowY(y + dy));
      const std::size_t i = (static_cast<std::size_t>(py) * a.width + px) * 4;
      for (int c = 0; c < 3; ++c) sum += std::abs(a.rgba[i + c] - b.rgba[i + c]);
      ++count;
    }
  return sum / (count * 3);
}

TEST(DesktopControlLayout, AControlDraggedInTheMenuStandsThereInTheMissionAfterARestart) {
  ContentErrors errors;
  ASSERT_TRUE(ContentCatalogue::LoadAll(errors)) << errors.front();
  std::string error;
  auto window =
      DesktopWindow::Open(DesktopWindow::Mode::Offscreen, kWindowWidth, kWindowHeight, error);
  ASSERT_TRUE(window) << error;
  TemporaryFolder customized("strikepoint-layout"), fresh("strikepoint-layout-fresh");

  // Where Jump stands in the scenes, and where the player drags it (reference pixels, y down).
  constexpr float kFromX = 1030, kFromY = 650, kToX = 400, kToY = 420;
  {
    Launch first(*window, customized.Path());
    first.Store().SetInt("accept", 1);
    first.Load("MainMenu");
    first.Frames(2);
    first.Click("Canvas/SettingButton");
    first.Click("Canvas/settingPanel/Controls");
    ASSERT_TRUE(first.GetRuntime().Find("Canvas/customizationPanel"));
    first.Mouse(SDL_MOUSEBUTTONDOWN, kFromX, kFromY);
    for (float f = 0.25f; f <= 1.0f; f += 0.25f) {
      first.Mouse(SDL_MOUSEMOTION, kFromX + (kToX - kFromX) * f, kFromY + (kToY - kFromY) * f);
      first.Frames(1);
    }
    first.Mouse(SDL_MOUSEBUTTONUP, kToX, kToY);
    first.Frames(1);
    // The point of the 1280 x 720 screen under the pointer, whatever the window's size.
    EXPECT_EQ(first.Store().GetString("Customized6", ""), "true");
    EXPECT_NEAR(first.Store().GetFloat("JumpX", 0), kToX, 0.5);
    EXPECT_NEAR(first.Store().GetFloat("JumpY", 0), 720 - kToY, 0.5);
    first.Click("Canvas/customizationPanel/Save");
  }  // the window closes: the settings are saved

  Picture moved, plain;
  Viewport view;
  {
    Launch second(*window, customized.Path());
    second.Load("GamePlay");
    second.Frames(30);
    moved = second.Shot();
    view = second.View();
    SceneObject* jump = second.GetRuntime().Find("Canvas/GamePlayPanel/Jump");
    ASSERT_TRUE(jump && jump->rect);
    EXPECT_NEAR(jump->rect->CenterX(), kToX, 0.5);
    EXPECT_NEAR(jump->rect->CenterY(), kToY, 0.5);
  }
  {
    Launch untouched(*window, fresh.Path());
    untouched.Load("GamePlay");
    untouched.Frames(30);
    plain = untouched.Shot();
  }
  // Against the HUD of a fresh install, the picture has the control at its new place and not
  // at its old one.
  EXPECT_GT(Difference(moved, plain, view, kToX, kToY), 10);
  EXPECT_GT(Difference(moved, plain, view, kFromX, kFromY), 10);

  std::filesystem::create_directories(SP_SCREENSHOT_DIR);
  ASSERT_TRUE(PngFile::Write(std::string(SP_SCREENSHOT_DIR) + "/GamePlay-customized.png",
                             moved.width, moved.height, moved.rgba, error))
      << error;
}

}  // namespace
}  // namespace sp
