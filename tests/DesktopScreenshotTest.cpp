// Screenshots of the game's scenes drawn without a display, as CI takes them: each must show
// something, and every shown button that takes clicks must have its colour on screen. The
// pictures go to build/screenshots/ so a person can look at them.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "TestStoreBackend.h"
#include "app/DesktopScreenshot.h"
#include "app/ScenarioGame.h"
#include "frontend/Splash.h"
#include "platform/assets/PictureBook.h"
#include "platform/assets/PngFile.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/render/MeshRenderer.h"
#include "platform/sdl/GameView.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sp {
namespace {

using Picture = DesktopScreenshot::Picture;

// Reads a PNG back whole; nothing when the file is missing or not a picture.
std::optional<Picture> ReadPng(const std::string& path) {
  PngFile::Pixels pixels;
  std::string error;
  if (!PngFile::Read(path, pixels, error)) return std::nullopt;
  Picture p;
  p.width = pixels.width;
  p.height = pixels.height;
  p.rgba = std::move(pixels.rgba);
  return p;
}

Rgba PixelAt(const Picture& p, int x, int y) {
  std::size_t i = (static_cast<std::size_t>(y) * p.width + x) * 4;
  return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}

// Whether the picture shows something: a few colours, and not just the empty screen.
void ExpectNotBlank(const Picture& p) {
  std::set<std::uint32_t> colours;
  std::size_t background = 0;
  for (int y = 0; y < p.height; y += 4)
    for (int x = 0; x < p.width; x += 4) {
      Rgba c = PixelAt(p, x, y);
      colours.insert(c.r << 16 | c.g << 8 | c.b);
      if (c == UiRenderer::kScreen || c == UiRenderer::kBars) ++background;
    }
  const std::size_t samples = static_cast<std::size_t>(p.width / 4) * (p.height / 4);
  EXPECT_GE(colours.size(), 3u) << "the picture is nearly one colour";
  EXPECT_LT(background, samples * 98 / 100) << "the picture is the empty screen";
}

int Brightness(const Rgba& c) {
  return (c.r + c.g + c.b) / 3;
}

// A round control's icon shows: its light rim stands out from the dark disc just inside it,
// whatever the view behind.
bool ShowsItsIcon(GameView& view, const Picture& p, const UiRect& r) {
  const Viewport& v = view.GetViewport();
  const float radius = std::min(r.width, r.height) / 2 * v.Scale();
  const int x = static_cast<int>(v.WindowX(r.CenterX()));
  const int rim = static_cast<int>(v.WindowY(r.CenterY()) - radius + 2.5f);
  const int inside = static_cast<int>(v.WindowY(r.CenterY()) - radius * 0.82f);
  return Brightness(PixelAt(p, x, rim)) > Brightness(PixelAt(p, x, inside)) + 40;
}

// Every shown button that takes clicks: the colour it is filled with shows near a corner of its
// rectangle that no panel or image drawn later covers (texts leave the corners alone), and a
// button that is a picture shows its icon. Returns the names of the buttons checked.
std::vector<std::string> CheckButtonColours(GameView& view, const Picture& p) {
  const auto& items = view.DrawList().Items();
  std::vector<std::string> checked;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const UiDrawList::Item& item = items[i];
    auto* button = item.object->GetComponent<Button>();
    if (!button || !button->CanClick() || item.opacity < 1) continue;
    if (auto* image = item.object->GetComponent<Image>();
        image && image->sprite && PictureBook::Find(image->sprite.name)) {
      EXPECT_TRUE(ShowsItsIcon(view, p, *item.object->rect))
          << "button " << item.object->Name() << " does not show its icon";
      checked.push_back(item.object->Name());
      continue;
    }
    const Rgba fill = view.Ui().FillOf(item);
    if (fill.a != 255) continue;
    const UiRect& r = *item.object->rect;
    const float inset = 6;
    bool found = false, covered = true;
    for (std::pair<float, float> corner : {std::pair{r.x + inset, r.y + inset},
                                           {r.x + r.width - inset, r.y + inset},
                                           {r.x + inset, r.y + r.height - inset},
                                           {r.x + r.width - inset, r.y + r.height - inset}}) {
      const float x = corner.first, y = corner.second;
      bool under = std::any_of(
          items.begin() + static_cast<long>(i) + 1, items.end(),
          [&](const UiDrawList::Item& later) {
            auto* image = later.object->GetComponent<Image>();
            const bool picture = image && image->sprite && PictureBook::Find(image->sprite.name);
            return later.object->rect->Contains(x, y) && (picture || view.Ui().FillOf(later).a > 0);
          });
      if (under) continue;
      covered = false;
      int px = static_cast<int>(view.GetViewport().WindowX(x)),
          py = static_cast<int>(view.GetViewport().WindowY(y));
      if (px < 0 || py < 0 || px >= p.width || py >= p.height) continue;
      Rgba seen = PixelAt(p, px, py);
      if (seen.r == fill.r && seen.g == fill.g && seen.b == fill.b) found = true;
    }
    if (covered) continue;
    EXPECT_TRUE(found) << "button " << item.object->Name() << " does not show its colour";
    checked.push_back(item.object->Name());
  }
  return checked;
}

// The colours of every image and text of the scene, shown or not (rich-text tags included),
// that the window does not know: it would draw each of them white, as "object: colour".
std::vector<std::string> UnknownColours(const Runtime& runtime) {
  std::vector<std::string> unknown;
  auto check = [&](const Component& where, const std::string& colour) {
    if (!Rgba::Parse(colour)) unknown.push_back(where.Object().Name() + ": " + colour);
  };
  for (const Component* component : runtime.AllComponents()) {
    if (auto* image = dynamic_cast<const Image*>(component)) check(*image, image->color);
    if (auto* text = dynamic_cast<const Text*>(component))
      for (const Text::Run& run : text->Runs()) check(*text, run.color);
  }
  return unknown;
}

// What shows as a stand-in for art: every drawn image whose sprite has no picture, and every
// drawn text or button label that reads as the name of a sprite or a model of the scene (the
// window once wrote asset names on coloured boxes). One line each, "object: what".
std::vector<std::string> StandIns(const Runtime& runtime, const UiDrawList& list) {
  auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  std::set<std::string> assetNames;
  for (const Component* component : runtime.AllComponents()) {
    if (auto* image = dynamic_cast<const Image*>(component); image && image->sprite)
      assetNames.insert(lower(image->sprite.name));
    if (auto* model = dynamic_cast<const MeshRenderer*>(component); model && !model->mesh.empty())
      assetNames.insert(lower(model->mesh));
  }
  std::vector<std::string> found;
  auto check = [&](const SceneObject& object, const std::string& shown) {
    if (assetNames.count(lower(shown))) found.push_back(object.Name() + ": \"" + shown + "\"");
  };
  for (const UiDrawList::Item& item : list.Items()) {
    const SceneObject& object = *item.object;
    if (auto* image = object.GetComponent<Image>();
        image && image->Enabled() && image->sprite && !PictureBook::Find(image->sprite.name))
      found.push_back(object.Name() + ": no picture for \"" + image->sprite.name + "\"");
    if (auto* text = object.GetComponent<Text>(); text && text->Enabled()) {
      std::string plain;
      for (const Text::Run& run : text->Runs()) plain += run.text;
      check(object, plain);
    }
    if (auto* button = object.GetComponent<Button>()) check(object, button->label);
  }
  return found;
}

// A scene to picture: the script that brings it up, the frames to let it settle, and whether it
// must show buttons that take clicks.
struct Shot {
  const char* scene;
  std::string script;
  int frames;
  bool hasButtons;
  const char* picture = nullptr;    // the picture's name, when not the scene's
  const char* uncovered = nullptr;  // a button that must show, covered by nothing
  std::string Name() const { return picture ? picture : scene; }
};

void PrintTo(const Shot& shot, std::ostream* out) {
  *out << shot.Name();
}

// The menu after the consent, its first frame run and the invitation to other games (which a
// third of the starts show) closed, then the steps given.
std::string Menu(const std::string& then) {
  return "store int accept 1\nload MainMenu\nframes 1\ncall MainMenuUI.CloseMoreGamesPanel\n" +
         then;
}

class DesktopSceneShot : public ::testing::TestWithParam<Shot> {};

bool Registered(const std::string& scene) {
  Log log;
  HeadlessDevice device;
  TestStoreBackend::Disk disk;
  SettingsStore store(std::make_unique<TestStoreBackend>(disk), log);
  Runtime runtime(store, device, log);
  SceneCatalogue::RegisterAll(runtime);
  return runtime.HasScene(scene);
}

}  // namespace

TEST_P(DesktopSceneShot, ShowsTheSceneAndItsButtonsInTheirColours) {
  const Shot& shot = GetParam();
  if (!Registered(shot.scene))
    GTEST_SKIP() << "the scene \"" << shot.scene << "\" is not registered yet: no screenshot";

  std::ostringstream report;
  bool passed = false;
  std::string error;
  Picture picture;
  std::vector<std::string> buttons;
  std::string sceneShown;
  std::vector<std::string> unknownColours, standIns;
  bool drawn = DesktopScreenshot::Take(
      shot.Name(), shot.script, shot.frames,
      [&](ScenarioGame& game, GameView& view, const Picture& p) {
        picture = p;
        sceneShown = game.GetRuntime().ActiveScene();
        unknownColours = UnknownColours(game.GetRuntime());
        standIns = StandIns(game.GetRuntime(), view.DrawList());
        buttons = CheckButtonColours(view, p);
      },
      report, passed, error);
  ASSERT_TRUE(drawn) << error;
  EXPECT_TRUE(passed) << report.str();
  EXPECT_EQ(sceneShown, shot.scene);
  ASSERT_EQ(picture.width, 1280);
  ASSERT_EQ(picture.height, 720);
  ExpectNotBlank(picture);
  EXPECT_EQ(unknownColours, std::vector<std::string>{});
  EXPECT_EQ(standIns, std::vector<std::string>{});
  if (shot.hasButtons) {
    EXPECT_FALSE(buttons.empty()) << "no shown button to check";
  }
  if (shot.uncovered) {
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), shot.uncovered), buttons.end())
        << "button " << shot.uncovered << " is not shown or something covers it";
  }

  std::filesystem::create_directories(SP_SCREENSHOT_DIR);
  const std::string path = std::string(SP_SCREENSHOT_DIR) + "/" + shot.Name() + ".png";
  ASSERT_TRUE(PngFile::Write(path, picture.width, picture.height, picture.rgba, error)) << error;
  auto back = ReadPng(path);
  ASSERT_TRUE(back) << path << " does not read back as a PNG";
  EXPECT_EQ(back->rgba, picture.rgba);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, DesktopSceneShot,
    ::testing::Values(
        Shot{Splash::kFirstScene, "boot\n", 150, false},
        Shot{"SplashHandOver", "load SplashHandOver\n", 2, false},
        Shot{"MainMenu", Menu(""), 30, true},
        // The menu's panels, each with its pictures and marks.
        Shot{"MainMenu", Menu("tap MainMenuUI.MainmenuPanel/ShopButton\n"), 2, true, "Shop"},
        // A gun too dear: the toast says so over the gun shop.
        Shot{"MainMenu",
             Menu("tap MainMenuUI.MainmenuPanel/GunsButton\n"
                  "tap MainMenuUI.InventoryPanel/Next\n"
                  "tap MainMenuUI.InventoryPanel/Next\n"
                  "frames 1\n"  // the wallet sees the gun shop open
                  "tap MainMenuUI.InventoryPanel/PistolGun/PistolBuybt\n"),
             30, true, "Guns"},
        Shot{"MainMenu", Menu("tap MainMenuUI.MainmenuPanel/TeamButton\n"), 2, true, "Team"},
        Shot{"MainMenu", Menu("tap MainMenuUI.MainmenuPanel/DailyBonusButton\n"), 2, true,
             "DailyBonus"},
        Shot{"MainMenu", Menu("tap MainMenuUI.SettingButton\n"), 2, true, "Settings"},
        Shot{"MainMenu", Menu("tap MainMenuUI.MainmenuPanel/MissionsButton\n"), 40, true,
             "Missions"},
        // Back from a mode: the missions panel stays shown, and nothing of it covers the menu.
        Shot{"MainMenu",
             Menu("tap MainMenuUI.MainmenuPanel/MissionsButton\nframes 2\n"
                  "tap MainMenuUI.BackBTForMainMenu\n"),
             2, true, "MissionsBack", "GunsButton"},
        Shot{"LevelSelection",
             "store int levelUnlock 12\nload LevelSelection\nframes 1\n"
             "tap LevelSelection.levels[11]\n",
             30, true},
        Shot{"GamePlay", "load GamePlay\nframes 1\n", 30, true},
        // A fight: level 2, the player before a soldier, firing.
        Shot{"GamePlay",
             "store int level 2\nload GamePlay\nframes 2\nplayer at 25 0 -6\n"
             "frames 1\ntap GameManager.pnGamePlay/Fire\nframes 9\n"
             "tap GameManager.pnGamePlay/Fire\nframes 1\n",
             2, true, "Mission"}),
    [](const auto& info) { return info.param.Name(); });

// The mediation kit on screen, pictured over the main menu: its video as a full-screen card (one
// second into its five, the progress bar a fifth full, its close button red because a video can
// be closed early) and its banner as a strip along the top.
TEST(DesktopMediatedAdShot, PicturesTheMediatedVideoAndBanner) {
  struct Case {
    const char* name;
    const char* step;
    std::vector<std::pair<std::pair<int, int>, Rgba>> pixels;
  };
  const Case cases[] = {
      {"MediatedVideo",
       "tap MainMenuUI.CoinPanel/BonusVideo\nexpect ad mediated\n",
       {{{330, 478}, {170, 110, 220, 255}},  // the progress so far
        {{900, 478}, {60, 66, 84, 255}},     // the progress still to come
        {{966, 40}, {200, 60, 60, 255}},     // the close button
        {{100, 650}, {12, 14, 20, 255}}}},   // the backdrop over the menu
      {"MediatedBanner",
       "call AdsManagers.ShowBanner\n",
       {{{20, 30}, {245, 245, 240, 255}}, {{20, 59}, {170, 110, 220, 255}}}},
  };
  for (const Case& c : cases) {
    const std::string script = std::string(
                                   "store int accept 1\nload MainMenu\nframes 1\n"
                                   "tap MainMenuUI.MainmenuPanel/ShopButton\n"
                                   "tap MainMenuUI.ShopPanel/CoinsTab\n") +
                               c.step;
    std::ostringstream report;
    bool passed = false;
    std::string error;
    Picture picture;
    ASSERT_TRUE(DesktopScreenshot::Take(
        c.name, script, 60, [&](ScenarioGame&, GameView&, const Picture& p) { picture = p; },
        report, passed, error))
        << error;
    EXPECT_TRUE(passed) << report.str();
    ExpectNotBlank(picture);
    for (const auto& [at, colour] : c.pixels)
      EXPECT_EQ(PixelAt(picture, at.first, at.second), colour)
          << c.name << " at " << at.first << ", " << at.second;
    std::filesystem::create_directories(SP_SCREENSHOT_DIR);
    const std::string path = std::string(SP_SCREENSHOT_DIR) + "/" + c.name + ".png";
    EXPECT_TRUE(PngFile::Write(path, picture.width, picture.height, picture.rgba, error)) << error;
  }
}

// The program itself: `--screenshot` writes a PNG of the whole screen, with no display.
TEST(DesktopScreenshotCommand, WritesAPngWithoutADisplay) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("strikepoint-screenshot-test-" + std::to_string(::getpid()) + ".png"))
                               .string();
  std::filesystem::remove(path);
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + SP_BINARY +
                              " --screenshot " + path + " --frames 3 >/dev/null 2>&1";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  auto png = ReadPng(path);
  ASSERT_TRUE(png) << path << " is missing or not a PNG";
  EXPECT_EQ(png->width, 1280);
  EXPECT_EQ(png->height, 720);
  std::filesystem::remove(path);
}

}  // namespace sp
