// The SDL backends of the desktop game: the letterboxed viewport, colours, the pointer and keys
// as the runtime's input, the ad overlays and the mediated banner, web addresses, and what the
// renderer puts on screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "RuntimeFixture.h"
#include "platform/assets/Rgba.h"
#include "platform/device/InputAxes.h"
#include "platform/device/KeyCode.h"
#include "platform/gl/Viewport.h"
#include "platform/headless/MemoryStoreBackend.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/headless/SimulatedMediationKit.h"
#include "platform/media/Animation.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/DesktopDevice.h"
#include "platform/sdl/DesktopInput.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/GameView.h"
#include "platform/sdl/MediatedAdOverlay.h"
#include "platform/sdl/WindowPlacement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sp {

// Counts its clicks and records the drags it gets.
class DeskProbe : public Component {
  SP_COMPONENT(DeskProbe)
 public:
  int clicks = 0;
  // Positions arrive in game pixels with y counted from the bottom, not in the reference points
  // the mouse helpers take.
  std::vector<std::pair<float, float>> drags;
  void Hit() { ++clicks; }
  void OnDrag(float x, float y) override { drags.emplace_back(x, y); }
};

// Describes Hit under a name, since the fixture below binds its buttons with the string "Hit"
// rather than a function pointer. Renaming one without the other would leave the clicks uncounted.
SP_DESCRIBE(DeskProbe, c) {
  c.Operation("Hit", &DeskProbe::Hit);
}

TEST(DesktopViewport, FitsTheReferenceScreenWithBarsWhereTheShapeDiffers) {
  // A window size, then the scale and picture rectangle expected for it.
  struct Case {
    int w, h;
    float scale;
    int left, top, width, height;
  };
  // The scale is the smaller of w/1280 and h/720, and what is left over is split evenly into two
  // bars. For 1280 x 1024 that is min(1, 1.42) = 1, so the picture is 720 high and starts at (1024
  // - 720) / 2 = 152. For 640 x 720 it is min(0.5, 1) = 0.5, giving 640 x 360 from row 180.
  for (const Case& c :
       {Case{1280, 720, 1, 0, 0, 1280, 720}, Case{1920, 1080, 1.5f, 0, 0, 1920, 1080},
        Case{1280, 1024, 1, 0, 152, 1280, 720}, Case{2000, 720, 1, 360, 0, 1280, 720},
        Case{640, 720, 0.5f, 0, 180, 640, 360}}) {
    Viewport v;
    v.Fit(c.w, c.h);
    EXPECT_FLOAT_EQ(v.Scale(), c.scale) << c.w << "x" << c.h;
    EXPECT_EQ(v.Left(), c.left) << c.w << "x" << c.h;
    EXPECT_EQ(v.Top(), c.top) << c.w << "x" << c.h;
    EXPECT_EQ(v.Width(), c.width) << c.w << "x" << c.h;
    EXPECT_EQ(v.Height(), c.height) << c.w << "x" << c.h;
  }
  // A window pixel on the screen: reference point, and game pixel from the bottom left.
  Viewport v;
  v.Fit(1280, 1024);  // bars of 152 px above and below
  // Window row 152 is the top edge of the picture: 0 for ReferenceY, which counts down, but 720
  // for ScreenY, which counts up from the bottom edge at row 872.
  EXPECT_FLOAT_EQ(v.ReferenceY(152), 0);
  EXPECT_FLOAT_EQ(v.ScreenY(152), 720);
  EXPECT_FLOAT_EQ(v.ScreenY(152 + 720), 0);
  // Row 100 lies in the upper bar, so it is outside although its column is within the picture.
  EXPECT_FALSE(v.Inside(10, 100));
  EXPECT_TRUE(v.Inside(10, 200));
}

TEST(DesktopColours, NamesInAnyCaseAndHexCodes) {
  EXPECT_EQ(Rgba::Parse("yellow"), (Rgba{255, 255, 0, 255}));
  EXPECT_EQ(Rgba::Parse("YELLOW"), (Rgba{255, 255, 0, 255}));  // toasts upper-case their markup
  EXPECT_EQ(Rgba::Parse("Red"), (Rgba{255, 0, 0, 255}));
  // Without alpha digits a code is opaque; the next one ends in 80, which is 128. The short form
  // doubles each digit, so #fc0 equals #ffcc00.
  EXPECT_EQ(Rgba::Parse("#ffcc00"), (Rgba{255, 204, 0, 255}));
  EXPECT_EQ(Rgba::Parse("#FFCC0080"), (Rgba{255, 204, 0, 128}));
  EXPECT_EQ(Rgba::Parse("#fc0"), (Rgba{255, 204, 0, 255}));
  // In turn: empty, misspelt, five digits, digits that are not hex, no digits, and nine digits. A
  // bad colour must come back as no value, not as some default.
  for (const char* bad : {"", "yelow", "#ffcc0", "#ggcc00", "#", "#ffcc00801"})
    EXPECT_FALSE(Rgba::Parse(bad).has_value()) << bad;
  // A colour made from a name must be repeatable, and these two names must be told apart on
  // screen.
  EXPECT_EQ(Rgba::ForName("Gun_M416"), Rgba::ForName("Gun_M416"));
  EXPECT_NE(Rgba::ForName("Gun_M416"), Rgba::ForName("Gun_Mp5"));
}

// Keys by their place on the keyboard: the codes of the keys at those places on a US keyboard.
TEST(DesktopKeys, MapToTheRuntimesKeyCodesByTheirPlace) {
  EXPECT_EQ(DesktopInput::KeyCodeOf(SDL_SCANCODE_M), KeyCode::M);
  EXPECT_EQ(DesktopInput::KeyCodeOf(SDL_SCANCODE_A), 'a');
  EXPECT_EQ(DesktopInput::KeyCodeOf(SDL_SCANCODE_Z), 'z');
  EXPECT_EQ(DesktopInput::KeyCodeOf(SDL_SCANCODE_7), KeyCode::Alpha0 + 7);
  EXPECT_EQ(DesktopInput::KeyCodeOf(SDL_SCANCODE_1), KeyCode::Alpha0 + 1);
  EXPECT_EQ(DesktopInput::KeyCodeOf(SDL_SCANCODE_0), KeyCode::Alpha0);
  EXPECT_EQ(DesktopInput::KeyCodeOf(SDL_SCANCODE_UP), KeyCode::UpArrow);
  EXPECT_EQ(DesktopInput::KeyCodeOf(SDL_SCANCODE_LEFT), KeyCode::LeftArrow);
  EXPECT_EQ(DesktopInput::KeyCodeOf(SDL_SCANCODE_ESCAPE), KeyCode::Escape);
  EXPECT_EQ(DesktopInput::KeyCodeOf(SDL_SCANCODE_RETURN), KeyCode::Return);
  EXPECT_EQ(DesktopInput::KeyCodeOf(SDL_SCANCODE_SPACE), KeyCode::Space);
  EXPECT_EQ(DesktopInput::KeyCodeOf(SDL_SCANCODE_RSHIFT), KeyCode::LeftShift);
  EXPECT_EQ(DesktopInput::KeyCodeOf(SDL_SCANCODE_F1), -1);
  EXPECT_EQ(DesktopInput::KeyCodeOf(SDL_SCANCODE_F11), -1);
}

// The window opens as the store says it was left; a size it could not have had opens it at
// 1280 x 720, and only 1 means full screen.
TEST(DesktopWindowPlacement, ReadsTheStoredSizeAndFullScreenWithinReason) {
  struct Case {
    int width, height, full;
    int expectWidth, expectHeight;
    bool expectFull;
  };
  for (const Case& c : {Case{800, 450, 1, 800, 450, true}, Case{320, 180, 0, 320, 180, false},
                        Case{319, 600, 1, 1280, 720, true}, Case{-5, 400, 2, 1280, 720, false},
                        Case{100000, 720, 0, 1280, 720, false}}) {
    Log log;
    SettingsStore store(std::make_unique<MemoryStoreBackend>(), log);
    store.SetInt("WindowWidth", c.width);
    store.SetInt("WindowHeight", c.height);
    store.SetInt("WindowFullScreen", c.full);
    const WindowPlacement placement = WindowPlacement::Read(store);
    EXPECT_EQ(placement.width, c.expectWidth) << c.width << "x" << c.height;
    EXPECT_EQ(placement.height, c.expectHeight) << c.width << "x" << c.height;
    EXPECT_EQ(placement.fullScreen, c.expectFull) << c.full;
  }
  Log log;
  SettingsStore store(std::make_unique<MemoryStoreBackend>(), log);
  store.SetString("WindowWidth", "800");  // not an int: the first start's size
  EXPECT_EQ(WindowPlacement::Read(store).width, 1280);
}

// A menu in a window twice the reference size: a button, a switched-off button, a button under
// a panel of a higher canvas, and a drag handle.
class DesktopPointer : public RuntimeFixture {
 protected:
  // The input works on the viewport and the draw list, so both are declared before it and exist
  // when it is constructed.
  DesktopPointer() : input(runtime, viewport, drawList) {
    // Exactly twice 1280 x 720, so there are no bars and a reference point is simply doubled to
    // get its window pixel. Mouse() relies on this.
    viewport.Fit(2560, 1440);
    Scene("Menu", [this](Runtime& rt) {
      SceneObject& ui = rt.CreateObject("Ui");
      ui.rect = UiRect{0, 0, 1280, 720};
      ui.AddComponent<Canvas>();
      auto button = [&](const char* name, UiRect r, bool interactable) -> DeskProbe& {
        SceneObject& o = rt.CreateObject(name, &ui);
        o.rect = r;
        auto& probe = o.AddComponent<DeskProbe>();
        auto& b = o.AddComponent<Button>();
        b.interactable = interactable;
        b.AddClick(probe, "Hit");
        return probe;
      };
      play = &button("Play", {100, 100, 200, 80}, true);
      locked = &button("Locked", {100, 300, 200, 80}, false);
      // Spans x 600 to 800 and y 100 to 180, wholly within the panel made below (x 550 to 950, y
      // 50 to 350).
      covered = &button("Covered", {600, 100, 200, 80}, true);
      SceneObject& handle = rt.CreateObject("Handle", &ui);
      handle.rect = UiRect{100, 500, 100, 100};
      handle.AddComponent<Image>();
      drag = &handle.AddComponent<DeskProbe>();
      // Created first, drawn last: a higher sorting order.
      SceneObject& top = rt.CreateObject("Top");
      top.AddComponent<Canvas>().sortingOrder = 5;
      SceneObject& panel = rt.CreateObject("Panel", &top);
      panel.rect = UiRect{550, 50, 400, 300};
      // Half transparent, so the button beneath would still show through; the panel takes the
      // click all the same.
      panel.AddComponent<Image>().color = "#00000080";
    });
    Load("Menu");
    RunFrames(1);
    // Clicks are tested against this list, not against the live scene. It has to be built after
    // the scene is loaded, and again whenever a test changes what is shown.
    drawList.Build(runtime);
  }

  // Mouse events at reference points (the window is twice as large).
  void Mouse(Uint32 type, float rx, float ry) {
    // SDL_Event is a union: a move carries its position in `motion`, a press or release in
    // `button`, so the branch must match the type.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<int>(rx * 2), e.motion.y = static_cast<int>(ry * 2);
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(rx * 2), e.button.y = static_cast<int>(ry * 2);
    }
    input.HandleEvent(e);
  }
  // No frame runs between the press and the release, as with a very quick click.
  void Click(float rx, float ry) {
    Mouse(SDL_MOUSEBUTTONDOWN, rx, ry);
    Mouse(SDL_MOUSEBUTTONUP, rx, ry);
  }

  Viewport viewport;
  UiDrawList drawList;
  DesktopInput input;
  // Set by the scene's builder and owned by the scene's objects, so they are good only while the
  // Menu scene is loaded.
  DeskProbe *play = nullptr, *locked = nullptr, *covered = nullptr, *drag = nullptr;
};

TEST_F(DesktopPointer, AClickRunsTheShownButtonUnderThePointerAndIsATouch) {
  // The centre of Play. The button's click runs while the event is handled, before the next frame;
  // the touch appears only once a frame has run.
  Click(200, 140);
  EXPECT_EQ(play->clicks, 1);
  RunFrames(1);
  ASSERT_EQ(runtime.GetInput().TouchCount(), 1);
  const Touch& t = runtime.GetInput().Touches()[0];
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(t.x, 400);         // game pixels: the window is the screen
  EXPECT_FLOAT_EQ(t.y, 1440 - 280);  // from the bottom
  // Press and release both came before the first frame, yet they are spread over two, so the game
  // sees a Began even for the shortest click.
  RunFrames(1);
  EXPECT_EQ(runtime.GetInput().Touches()[0].phase, TouchPhase::Ended);
}

TEST_F(DesktopPointer, NoClickWhenReleasedElsewhereLockedOrCovered) {
  Mouse(SDL_MOUSEBUTTONDOWN, 200, 140);
  // A click needs both ends on the same button. Row 400 is below Play (100 to 180) and also below
  // Locked, which ends at 380.
  Mouse(SDL_MOUSEBUTTONUP, 200, 400);  // slid off the button
  Click(200, 340);                     // not interactable
  Click(700, 140);                     // under the panel of the higher canvas
  EXPECT_EQ(play->clicks, 0);
  EXPECT_EQ(locked->clicks, 0);
  EXPECT_EQ(covered->clicks, 0);
  // Once the panel goes, the button beneath takes the click.
  runtime.Find("Top")->SetActive(false);
  // Without a rebuild the old list would still hold the panel, and it would go on taking the
  // click.
  drawList.Build(runtime);
  Click(700, 140);
  EXPECT_EQ(covered->clicks, 1);
}

TEST_F(DesktopPointer, MovingWhilePressedDragsTheObjectFirstTouched) {
  // The middle of the handle, which spans x 100 to 200 and y 500 to 600.
  Mouse(SDL_MOUSEBUTTONDOWN, 150, 550);
  Mouse(SDL_MOUSEMOTION, 300, 550);  // off the handle by now: still its drag
  Mouse(SDL_MOUSEMOTION, 320, 560);
  RunFrames(1);
  // Two moves within one frame give two drags; they are not merged into the last.
  ASSERT_EQ(drag->drags.size(), 2u);
  // Reference point (320, 560) is window pixel (640, 1120), and y is turned to count from the
  // bottom: 1440 - 1120 = 320.
  EXPECT_FLOAT_EQ(drag->drags[1].first, 640);
  EXPECT_FLOAT_EQ(drag->drags[1].second, 1440 - 1120);
  EXPECT_FLOAT_EQ(runtime.GetInput().PointerX(), 640);
  Mouse(SDL_MOUSEBUTTONUP, 320, 560);
  Mouse(SDL_MOUSEMOTION, 400, 560);  // a move without a press drags nothing
  RunFrames(1);
  EXPECT_EQ(drag->drags.size(), 2u);
}

TEST_F(DesktopPointer, KeysAreHeldUntilReleasedAndLostFocusReleasesThem) {
  // The key where W sits on a US keyboard walks ahead whatever its cap says (Z on AZERTY).
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_W;
  e.key.keysym.sym = SDLK_z;
  input.HandleEvent(e);
  RunFrames(1);
  EXPECT_TRUE(runtime.GetInput().GetKeyDown('w'));
  RunFrames(1);
  EXPECT_TRUE(runtime.GetInput().GetKey('w'));
  EXPECT_FALSE(runtime.GetInput().GetKey('z'));
  input.ReleaseAll();
  RunFrames(1);
  EXPECT_TRUE(runtime.GetInput().GetKeyUp('w'));
  EXPECT_FALSE(runtime.GetInput().GetKey('w'));
}

// Mouse look: only while the game asks for it, a click where no UI lies captures the pointer;
// captured, its motion is the look axes (reference pixels, up positive) and its buttons keys,
// until Escape or the game no longer asking gives it back.
TEST_F(DesktopPointer, AClickOnTheViewCapturesThePointerForLookingWhileTheGameAsks) {
  Input& in = runtime.GetInput();
  Click(1100, 600);  // the game does not ask: a plain touch
  EXPECT_FALSE(input.Captured());
  RunFrames(2);
  in.WantPointerLook();
  Click(200, 140);  // on a button: a click as ever
  EXPECT_EQ(play->clicks, 1);
  EXPECT_FALSE(input.Captured());
  in.WantPointerLook();
  Mouse(SDL_MOUSEBUTTONDOWN, 1100, 600);
  ASSERT_TRUE(input.Captured());
  RunFrames(2);

  auto motion = [&](int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = dx, e.motion.yrel = dy;
    input.HandleEvent(e);
  };
  auto frame = [&] {
    in.WantPointerLook();  // what the game's look does in every frame
    input.BeforeFrame();
    RunFrames(1);
  };
  motion(30, -10);
  motion(10, 0);  // the window is twice the reference size: 20 and 5 reference pixels
  frame();
  EXPECT_FLOAT_EQ(in.GetAxis(InputAxes::kPointerLookX), 20);
  EXPECT_FLOAT_EQ(in.GetAxis(InputAxes::kPointerLookY), 5);
  EXPECT_TRUE(in.Touches().empty());
  frame();
  EXPECT_FLOAT_EQ(in.GetAxis(InputAxes::kPointerLookX), 0);  // it rests with the mouse
  Mouse(SDL_MOUSEBUTTONDOWN, 1100, 600);
  frame();
  EXPECT_TRUE(in.GetKey(KeyCode::Mouse0));
  EXPECT_TRUE(in.Touches().empty());

  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  input.HandleEvent(escape);  // gives the pointer back, and is a key for the game
  EXPECT_FALSE(input.Captured());
  frame();
  EXPECT_FALSE(in.GetKey(KeyCode::Mouse0));
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));

  in.WantPointerLook();
  Mouse(SDL_MOUSEBUTTONDOWN, 1100, 600);
  ASSERT_TRUE(input.Captured());
  RunFrames(1);  // a frame in which nothing asks (a panel over the view)
  input.BeforeFrame();
  EXPECT_FALSE(input.Captured());
}

namespace {

// Frames of 1/60 s of a full-screen ad, as the window runs them.
void Watch(FullScreenAd& ad, double seconds) {
  // Rounded to whole frames, so that "the length minus 1/60" stops exactly one frame short;
  // cutting the fraction off could lose a frame. Zero seconds runs no update at all.
  for (long i = std::lround(seconds * 60); i > 0; --i) ad.Update(1.0 / 60);
}

// A click on the close button of a full-screen ad.
void PressClose(FullScreenAd& ad) {
  // The close button's place is shared by both kinds of overlay, so one helper serves them both.
  const UiRect& b = FullScreenAd::kCloseButton;
  ad.PointerDown(b.CenterX(), b.CenterY());
  ad.PointerUp(b.CenterX(), b.CenterY());
}

}  // namespace

// The simulated ads on screen: a rewarded video pays only when watched to the end.
class DesktopAds : public RuntimeFixture {
 protected:
  // The order matters: the ad is loaded by the network's frame and can be shown only after it.
  // Update(0) then lets the overlay take up the ad without using any of its countdown, so each
  // test starts with the full length ahead.
  DesktopAds() : network(runtime), overlay(network) {
    rewarded = network.CreateRewarded("unit");
    rewarded->OnUserEarnedReward.Subscribe([this](RewardedAd&, const AdReward&) { ++earned; });
    rewarded->OnClosed.Subscribe([this](RewardedAd&) { ++closed; });
    rewarded->LoadAd({});
    network.Frame();
    rewarded->Show();
    overlay.Update(0);
  }
  // Qualified because this member hides the free function of the same name.
  void Watch(double seconds) { sp::Watch(overlay, seconds); }
  void PressClose() { sp::PressClose(overlay); }

  SimulatedAdNetwork network;
  AdOverlay overlay;
  std::shared_ptr<RewardedAd> rewarded;
  int earned = 0, closed = 0;
};

TEST_F(DesktopAds, ClosingARewardedVideoDuringItsCountdownPaysNothing) {
  ASSERT_TRUE(overlay.Covering());
  Watch(AdOverlay::kRewardedSeconds - 1);
  // A rewarded video may be closed early, at the cost of the reward; an interstitial may not.
  EXPECT_TRUE(overlay.CanClose());
  PressClose();
  EXPECT_EQ(earned, 0);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(overlay.Covering());
}

TEST_F(DesktopAds, ARewardedVideoWatchedToTheEndPaysOnceAndStaysUntilClosed) {
  Watch(AdOverlay::kRewardedSeconds - 1.0 / 60);
  EXPECT_EQ(earned, 0);
  Watch(1.0 / 60);  // the last frame of the video
  // The reward comes as the countdown runs out, not when the video is closed. The later checks
  // show that neither more time nor closing pays again.
  EXPECT_EQ(earned, 1);
  Watch(2);
  EXPECT_TRUE(overlay.Covering());
  // A press that began off the button does not close it.
  overlay.PointerDown(10, 10);
  overlay.PointerUp(AdOverlay::kCloseButton.CenterX(), AdOverlay::kCloseButton.CenterY());
  EXPECT_TRUE(overlay.Covering());
  PressClose();
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(DesktopAds, AnInterstitialClosesOnlyAfterItsCountdown) {
  // The fixture has already put a rewarded video on screen; it must go before the interstitial can
  // be tested.
  PressClose();
  ASSERT_FALSE(overlay.Covering());
  auto interstitial = network.CreateInterstitial("unit");
  interstitial->LoadAd({});
  network.Frame();
  interstitial->Show();
  overlay.Update(0);
  // Within the countdown the press is ignored, not remembered: the ad still covers the screen and
  // needs a new press later.
  PressClose();
  EXPECT_TRUE(overlay.Covering());
  Watch(AdOverlay::kInterstitialSeconds);
  PressClose();
  EXPECT_FALSE(overlay.Covering());
}

// The mediation kit's ads on screen: a video ends when closed, completed only when its
// countdown had run out; its interstitial closes after its countdown.
class DesktopMediatedAds : public RuntimeFixture {
 protected:
  DesktopMediatedAds() : kit(runtime), overlay(kit) { kit.Initialize(); }
  void Watch(double seconds) { sp::Watch(overlay, seconds); }
  void PressClose() { sp::PressClose(overlay); }

  SimulatedMediationKit kit;
  MediatedAdOverlay overlay;
};

TEST_F(DesktopMediatedAds, AVideoClosedReportsWhetherItsCountdownHadRunOut) {
  // The two middle cases differ by a single frame and pin down the moment a video counts as
  // completed.
  struct Case {
    double watched;
    bool completed;
  } cases[] = {{0, false},
               {MediatedAdOverlay::kRewardedSeconds - 1.0 / 60, false},
               {MediatedAdOverlay::kRewardedSeconds, true},
               {MediatedAdOverlay::kRewardedSeconds + 3, true}};
  for (const Case& c : cases) {
    // A list rather than a flag, so that a second call of the callback would be caught as well as
    // a wrong answer.
    std::vector<bool> ended;
    kit.ShowRewardedVideo([&ended](bool completed) { ended.push_back(completed); });
    overlay.Update(0);
    ASSERT_TRUE(overlay.Covering());
    Watch(c.watched);
    EXPECT_TRUE(overlay.Covering()) << "the video stays until closed";
    EXPECT_EQ(overlay.Screen()->title, "MEDIATED VIDEO");
    PressClose();
    EXPECT_EQ(ended, std::vector<bool>{c.completed}) << c.watched << " s watched";
    EXPECT_FALSE(overlay.Covering());
    EXPECT_FALSE(overlay.Screen());
  }
}

TEST_F(DesktopMediatedAds, AnInterstitialClosesAfterItsCountdownAndABannerIsAStripAlongItsEdge) {
  int closed = 0;
  kit.ShowInterstitial([&closed] { ++closed; });
  overlay.Update(0);
  PressClose();
  EXPECT_EQ(closed, 0);
  Watch(MediatedAdOverlay::kInterstitialSeconds);
  PressClose();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(overlay.Covering());

  EXPECT_FALSE(overlay.Banner());
  kit.ShowBanner(BannerPosition::TOP, BannerType::SmartBanner);
  ASSERT_TRUE(overlay.Banner());
  // Y counts down from the top, so a top banner starts at 0 and a bottom one ends at the reference
  // height.
  EXPECT_EQ(overlay.Banner()->y, 0);
  EXPECT_EQ(overlay.Banner()->width, UiRect::kReferenceWidth);
  // Showing another banner replaces the first without hiding it in between.
  kit.ShowBanner(BannerPosition::BOTTOM, BannerType::Banner);
  EXPECT_EQ(overlay.Banner()->y + overlay.Banner()->height, UiRect::kReferenceHeight);
  kit.HideBanner();
  EXPECT_FALSE(overlay.Banner());
}

// Draws scenes offscreen with Mesa's software renderer and reads the pixels back.
class DesktopDrawing : public RuntimeFixture {
 protected:
  // In SetUp rather than a constructor, since the ASSERT macros return from the function; a
  // failure here also skips the test's body.
  void SetUp() override {
    std::string error;
    window = DesktopWindow::Open(DesktopWindow::Mode::Offscreen, 1280, 720, error);
    ASSERT_TRUE(window) << error;
    view = std::make_unique<GameView>(window->Gl(), log);
    ASSERT_TRUE(view->Ok()) << view->Error();
    view->Fit(1280, 720);
  }
  Rgba Pixel(int x, int y) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    EXPECT_TRUE(window->ReadPixels(rgba, w, h, error)) << error;
    // Rows run from the top, with four bytes to a pixel. In a picture 1280 wide, (150, 100) starts
    // at byte (100 * 1280 + 150) * 4 = 512600.
    std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }

  // Declared before the view, which draws with this window's GL, so that the view is destroyed
  // first.
  std::unique_ptr<DesktopWindow> window;
  std::unique_ptr<GameView> view;
};

TEST_F(DesktopDrawing, CanvasesBySortingOrderHierarchyWithinAndLockedButtonsGreyed) {
  Scene("Menu", [](Runtime& rt) {
    SceneObject& high = rt.CreateObject("High");
    high.AddComponent<Canvas>().sortingOrder = 2;
    SceneObject& red = rt.CreateObject("Red", &high);
    red.rect = UiRect{0, 0, 200, 200};
    red.AddComponent<Image>().color = "red";
    SceneObject& low = rt.CreateObject("Low");
    low.AddComponent<Canvas>().sortingOrder = 1;
    SceneObject& blue = rt.CreateObject("Blue", &low);
    blue.rect = UiRect{100, 0, 200, 200};
    blue.AddComponent<Image>().color = "blue";
    SceneObject& green = rt.CreateObject("Green", &blue);  // a child over its parent
    // Positions are on the whole screen, not relative to the parent: the green square is found at
    // x 250, not at 350.
    green.rect = UiRect{250, 0, 50, 50};
    green.AddComponent<Image>().color = "#00ff00";
    SceneObject& open = rt.CreateObject("Open", &low);
    open.rect = UiRect{400, 400, 200, 80};
    open.AddComponent<Button>();
    SceneObject& locked = rt.CreateObject("Locked", &low);
    locked.rect = UiRect{700, 400, 200, 80};
    locked.AddComponent<Button>().interactable = false;
  });
  Load("Menu");
  RunFrames(1);
  view->Draw(runtime, {});
  // Red and blue overlap from x 100 to 200. The next point is past red and below green, so it
  // shows blue alone.
  EXPECT_EQ(Pixel(150, 100), (Rgba{255, 0, 0, 255}));  // red over blue, though made first
  EXPECT_EQ(Pixel(250, 100), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(Pixel(275, 25), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(Pixel(500, 420), UiRenderer::kButton);
  EXPECT_EQ(Pixel(800, 420), UiRenderer::kButton.Dimmed());
  EXPECT_EQ(Pixel(1000, 700), UiRenderer::kScreen);
}

TEST_F(DesktopDrawing, AToastIsUnseenUntilItsClipFadesItInAndLetsClicksThroughMeanwhile) {
  Scene("Menu", [](Runtime& rt) {
    SceneObject& play = rt.CreateObject("Play");
    play.rect = UiRect{100, 100, 200, 100};
    play.AddComponent<Button>();
    SceneObject& toast = rt.CreateObject("Toast");
    toast.rect = UiRect{0, 0, 1280, 720};
    toast.AddComponent<Image>().color = "red";
    Animation& clip = toast.AddComponent<Animation>();
    // The last list holds pairs of time and opacity over the clip's 2 s: fading in until 0.5 s,
    // full until 1.5 s, then out again.
    clip.AddClip({"toast", 2, false, {}, {{0, 0}, {0.5f, 1}, {1.5f, 1}, {2, 0}}});
    clip.idleOpacity = 0;
  });
  Load("Menu");
  RunFrames(1);
  view->Draw(runtime, {});
  EXPECT_EQ(Pixel(640, 600), UiRenderer::kScreen);
  // The toast covers the whole screen, but at opacity 0 it is left out of the hit test and the
  // button beneath is found.
  EXPECT_EQ(view->DrawList().HitTest(200, 150), runtime.Find("Play"));
  runtime.Find("Toast")->GetComponent<Animation>()->Play("toast");
  // The first of the 31 frames does not move the clip, and the other 30 at 1/60 s reach the key at
  // 0.5 s, where it is fully opaque.
  RunFrames(31);  // the clip moves from the frame after Play: 0.5 s in
  view->Draw(runtime, {});
  EXPECT_EQ(Pixel(640, 600), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(view->DrawList().HitTest(200, 150), runtime.Find("Toast"));
}

TEST_F(DesktopDrawing, AButtonLabelTooWideForItsButtonIsDrawnSmallerToFit) {
  Scene("Hud", [](Runtime& rt) {
    SceneObject& grenade = rt.CreateObject("Grenade");
    grenade.rect = UiRect{500, 300, 100, 100};
    grenade.AddComponent<Button>().label = "GRENADE";
  });
  Load("Hud");
  RunFrames(1);
  view->Draw(runtime, {});
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  std::string error;
  ASSERT_TRUE(window->ReadPixels(rgba, w, h, error)) << error;
  int labelPixels = 0;
  // The button spans x 500 to 600 and y 300 to 400. The scan keeps off its top and bottom edges
  // and looks 30 px past each side for spilt text.
  for (int y = 310; y < 390; ++y) {
    for (int x = 470; x < 630; ++x) {
      // Columns within about 3 px of either side edge count neither as inside nor outside, so the
      // exact look of the edge does not matter.
      const bool inside = x >= 503 && x < 597;
      const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
      const Rgba seen{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
      if (inside) {
        // Adds one for each pixel that is not the plain button colour, which is how the label is
        // detected without knowing its colour.
        labelPixels += seen != UiRenderer::kButton;
      } else if (x < 497 || x >= 603) {
        ASSERT_EQ(seen, UiRenderer::kScreen) << "the label spills out at " << x << ", " << y;
      }
    }
  }
  EXPECT_GT(labelPixels, 100) << "no label drawn";
}

TEST_F(DesktopDrawing, LetterboxedIntoAWindowOfAnotherShape) {
  std::string error;
  ASSERT_TRUE(window->Resize(1280, 1024, error)) << error;
  int w = 0, h = 0;
  window->OutputSize(w, h);
  ASSERT_EQ(h, 1024);
  // The fit made in SetUp was for 1280 x 720 and has to be repeated for the new size.
  view->Fit(w, h);
  Scene("Menu", [](Runtime& rt) {
    SceneObject& red = rt.CreateObject("Red");
    // Fills the whole reference screen, so whatever is not red must be a bar.
    red.rect = UiRect{0, 0, 1280, 720};
    red.AddComponent<Image>().color = "red";
  });
  Load("Menu");
  view->Draw(runtime, {});
  // The picture takes rows 152 to 871: row 100 is in the upper bar, 160 just inside the picture,
  // and 1000 in the lower bar.
  EXPECT_EQ(Pixel(640, 100), UiRenderer::kBars);
  EXPECT_EQ(Pixel(640, 160), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(640, 1000), UiRenderer::kBars);
}

}  // namespace sp
