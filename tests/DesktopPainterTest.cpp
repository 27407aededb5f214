// The UI's batch as the OpenGL renderer draws it offscreen: the clip is cut out of shapes and
// texts alike, a frame's shapes and texts draw in one call, and texts beyond an atlas page's
// room still draw and do not pile up pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/paint/FontCache.h"
#include "platform/paint/Painter.h"
#include "platform/sdl/DesktopWindow.h"

namespace sp {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

class DesktopPainter : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = DesktopWindow::Open(DesktopWindow::Mode::Offscreen, 320, 200, error);
    ASSERT_TRUE(window) << error;
    window->Gl().Bind();
    painter = std::make_unique<Painter>(window->Gl(), fonts);
    ASSERT_TRUE(painter->Ok()) << painter->Error();
  }
  void Begin() {
    painter->Begin(320, 200);
    painter->Clear(kBlack);
  }
  void End() {
    painter->Flush();
    fonts.EndFrame();
    std::string error;
    int w = 0, h = 0;
    ASSERT_TRUE(window->ReadPixels(rgba, w, h, error)) << error;
  }
  Rgba Pixel(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * 320 + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
  // Pixels brighter than black in a rectangle.
  int Lit(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += Pixel(x, y).r > 40;
    return n;
  }

  std::unique_ptr<DesktopWindow> window;
  FontCache fonts;  // after the window, so that its textures go while the context lives
  std::unique_ptr<Painter> painter;
  std::vector<std::uint8_t> rgba;
};

TEST_F(DesktopPainter, TheClipCutsShapesAndTextsAndOneCallDrawsThemAll) {
  Begin();
  const UiRect clip{100, 50, 100, 100};
  painter->SetClip(&clip);
  painter->FillRect({50, 20, 200, 60}, kRed);  // crosses the clip's top
  painter->FillCircle(200, 150, 40, kRed);     // on its bottom right corner
  painter->Text("WWWWWWWWWWWW", {255, 255, 255, 255}, {60, 110, 200, 30}, 24);  // wider
  painter->SetClip(nullptr);
  painter->FillRect({10, 180, 20, 10}, kRed);  // outside the clip, after it was lifted
  End();
  EXPECT_EQ(painter->LastDraws(), 1);
  EXPECT_GT(Lit(100, 50, 200, 80), 2900) << "the rectangle's part inside the clip is missing";
  EXPECT_GT(Lit(100, 110, 200, 140), 300) << "the text's part inside the clip is missing";
  EXPECT_EQ(Lit(0, 0, 320, 50) + Lit(0, 50, 100, 170) + Lit(200, 50, 320, 200), 0)
      << "something was drawn outside the clip";
  EXPECT_EQ(Lit(10, 180, 30, 190), 200);
}

TEST_F(DesktopPainter, TextsBeyondAPagesRoomStillDrawAndPagesDoNotPileUp) {
  // Each frame draws new texts (a counter running fast): more than a page holds over the frames.
  for (int frame = 0; frame < 12; ++frame) {
    Begin();
    for (int i = 0; i < 300; ++i)
      painter->Text(std::to_string(frame * 1000 + i) + " coins", {255, 255, 255, 255},
                    {0, 0, 320, 40}, 40);
    painter->Text("Ready", {255, 255, 255, 255}, {0, 120, 320, 60}, 48);
    End();
    EXPECT_GT(Lit(0, 120, 320, 180), 400) << "the text was not drawn in frame " << frame;
    EXPECT_LE(fonts.Pages(), 3u) << "atlas pages pile up";
    EXPECT_LE(fonts.Texts(), 301u) << "texts not drawn any more are kept";
  }
}

}  // namespace
}  // namespace sp
