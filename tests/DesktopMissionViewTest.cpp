// The mission and the menu's previews as the OpenGL renderer draws them offscreen (Mesa's
// software renderer, as in CI): the view looks into the level, a soldier shows where his
// projection through the player's camera says, the second mode's fog swallows the distance, and
// the menu's models show only while its preview camera does.
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BootGame.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "platform/assets/PictureBook.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/ModelPreview.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/GameView.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"

namespace sp {
namespace {

constexpr float kPi = 3.14159265f;

class DesktopMissionView : public boottest::BootGame {
 protected:
  void SetUp() override {
    std::string error;
    window = DesktopWindow::Open(DesktopWindow::Mode::Offscreen, 1280, 720, error);
    ASSERT_TRUE(window) << error;
    view = std::make_unique<GameView>(window->Gl(), log);
    ASSERT_TRUE(view->Ok()) << view->Error();
    view->Fit(1280, 720);
  }

  // The mission on a level, with the HUD, the gun in hand and every level group out of sight,
  // the player at the origin looking along +z.
  void OpenMission(int level) {
    store.SetInt("level", level);
    Load("GamePlay");
    Frames(2);
    GameManager::instance->pnGamePlay->SetActive(false);
    for (auto& group : runtime.FindObjectOfType<LevelManager>()->Levels) group->SetActive(false);
    SceneObject* player = runtime.FindWithTag("Player");
    ASSERT_TRUE(player);
    player->FindChild("MainCamera/HeldGun")->SetActive(false);
    player->SetPosition({0, 0, 0});
    player->SetEulerAngles({0, 0, 0});
  }

  SceneObject& Soldier(const Vec3& at, const std::string& colour) {
    SceneObject& soldier = runtime.CreateObject("Target");
    soldier.SetLocalPosition(at);
    soldier.SetLocalEulerAngles({0, 180, 0});  // facing the player
    auto& look = soldier.AddComponent<MeshRenderer>();
    look.mesh = "Soldier";
    look.color = colour;
    return soldier;
  }

  void Draw() {
    view->Draw(runtime, {});
    std::string error;
    int w = 0, h = 0;
    ASSERT_TRUE(window->ReadPixels(rgba, w, h, error)) << error;
    ASSERT_EQ(w, 1280);
  }
  Rgba Pixel(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * 1280 + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
  // Where a world point shows through a camera at `eye` looking along +z with a vertical field of
  // view of `fov` degrees, on the 1280 x 720 screen.
  static std::pair<int, int> Projected(const Vec3& eye, const Vec3& p, float fov) {
    const float t = std::tan(fov / 2 * kPi / 180);
    const float dz = p.z - eye.z;
    const float ndcX = (p.x - eye.x) / dz / (t * 1280.0f / 720.0f);
    const float ndcY = (p.y - eye.y) / dz / t;
    return {static_cast<int>(std::lround(640 + ndcX * 640)),
            static_cast<int>(std::lround(360 - ndcY * 360))};
  }

  std::unique_ptr<DesktopWindow> window;
  std::unique_ptr<GameView> view;
  std::vector<std::uint8_t> rgba;
};

bool Reddish(const Rgba& c) {
  return c.r > 60 && c.r > 2 * c.g && c.r > 2 * c.b;
}

int Difference(const Rgba& a, const Rgba& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace

TEST_F(DesktopMissionView, LooksIntoTheLevelWithTheSkyAboveAndTheGroundBelow) {
  OpenMission(1);
  for (auto quality : {SceneRenderer::Quality::High, SceneRenderer::Quality::Low}) {
    view->Scene().SetQuality(quality);
    Draw();
    for (int x : {100, 640, 1180}) {
      SCOPED_TRACE(quality == SceneRenderer::Quality::Low ? "low preset" : "high preset");
      const Rgba sky = Pixel(x, 60), ground = Pixel(x, 660);
      EXPECT_GT(sky.b, sky.r + 30) << "no blue sky at the top, x " << x;
      EXPECT_GT(ground.g, ground.b + 10) << "no green ground at the bottom, x " << x;
      EXPECT_LT(ground.b, 140) << "the ground is not darker than the sky, x " << x;
    }
  }
}

TEST_F(DesktopMissionView, ASoldierInFrontIsDrawnWhereHisProjectionSays) {
  OpenMission(1);
  const Camera& camera = *runtime.FindObjectOfType<LevelManager>()->cam;
  const Vec3 eye = camera.Object().Position();
  struct Case {
    Vec3 at;
  } cases[] = {{{0, 0, 8}}, {{-3, 0, 12}}, {{4, 0, 15}}};
  // The low preset draws the view smaller and stretches it over the same place.
  for (auto quality : {SceneRenderer::Quality::High, SceneRenderer::Quality::Low})
    for (const Case& c : cases) {
      view->Scene().SetQuality(quality);
      SceneObject& soldier = Soldier(c.at, "#ff0000");
      Draw();
      // His chest above the rifle, and a point a body's width beside him on either side.
      auto [x, y] = Projected(eye, c.at + Vec3(0, 1.4f, 0), camera.fieldOfView);
      EXPECT_TRUE(Reddish(Pixel(x, y))) << "no soldier where he stands at " << c.at.x << ", "
                                        << c.at.z << " (pixel " << x << ", " << y << ")";
      for (float side : {-0.9f, 0.9f}) {
        auto [sx, sy] = Projected(eye, c.at + Vec3(side, 1.4f, 0), camera.fieldOfView);
        EXPECT_FALSE(Reddish(Pixel(sx, sy))) << "the soldier is drawn off his place at " << c.at.x;
      }
      runtime.Destroy(soldier);
      Frames(1);
    }
}

// The low preset draws no shadow map; a soft dark disc on the ground stands for a soldier's
// shadow, darkest at his feet and gone a few steps away.
TEST_F(DesktopMissionView, OnTheLowPresetASoldierStandsOnADarkDisc) {
  OpenMission(1);
  const Camera& camera = *runtime.FindObjectOfType<LevelManager>()->cam;
  const Vec3 eye = camera.Object().Position();
  const Vec3 at{0, 0, 8};
  auto brightness = [&](const Vec3& p) {
    auto [x, y] = Projected(eye, p, camera.fieldOfView);
    const Rgba c = Pixel(x, y);
    return c.r + c.g + c.b;
  };
  view->Scene().SetQuality(SceneRenderer::Quality::Low);
  Draw();
  const int groundAlone = brightness(at + Vec3(0.45f, 0, -0.2f));
  Soldier(at, "#808080");
  Draw();
  EXPECT_LT(brightness(at + Vec3(0.45f, 0, -0.2f)), groundAlone * 0.8) << "no disc at his feet";
  EXPECT_NEAR(brightness(at + Vec3(2.5f, 0, 0)), brightness(at + Vec3(4, 0, 0)), 12)
      << "the disc reaches too far";
}

// A point light colours the meshes it reaches, however many other lights the frame has, and
// leaves alone those beyond its range.
TEST_F(DesktopMissionView, APointLightColoursWhatItReachesAndNothingBeyond) {
  OpenMission(1);
  const Camera& camera = *runtime.FindObjectOfType<LevelManager>()->cam;
  const Vec3 eye = camera.Object().Position();
  const Vec3 near{-2, 0, 8}, far{3, 0, 12};
  Soldier(near, "#a0a0a0");
  Soldier(far, "#a0a0a0");
  auto chest = [&](const Vec3& at) {
    auto [x, y] = Projected(eye, at + Vec3(0, 1.4f, 0), camera.fieldOfView);
    return Pixel(x, y);
  };
  for (auto quality : {SceneRenderer::Quality::High, SceneRenderer::Quality::Low}) {
    view->Scene().SetQuality(quality);
    Draw();
    const Rgba nearBefore = chest(near), farBefore = chest(far);
    std::vector<SceneObject*> lamps;
    // A dim white light far behind the player first, then the red one before the near soldier.
    for (auto [at, colour, range] : {std::tuple{Vec3(0, 2, -20), "#202020", 3.0f},
                                     std::tuple{near + Vec3(0, 1.4f, -1), "#ff0000", 2.5f}}) {
      SceneObject& lamp = runtime.CreateObject("Lamp");
      lamp.SetLocalPosition(at);
      auto& light = lamp.AddComponent<Light>();
      light.type = LightType::Point;
      light.color = colour;
      light.intensity = 2;
      light.range = range;
      lamps.push_back(&lamp);
    }
    Draw();
    EXPECT_GT(chest(near).r, nearBefore.r + 40) << "the red light does not reach him";
    EXPECT_LE(Difference(chest(far), farBefore), 3) << "the light reaches past its range";
    for (SceneObject* lamp : lamps) runtime.Destroy(*lamp);
    Frames(1);
  }
}

// The runtime's own projection, which the HUD's marks are placed with, is the one the renderer
// draws with, however the player turns and zooms.
TEST_F(DesktopMissionView, TheCamerasProjectionIsTheRenderersOne) {
  OpenMission(1);
  Camera& camera = *runtime.FindObjectOfType<LevelManager>()->cam;
  SceneObject* player = runtime.FindWithTag("Player");
  struct Case {
    Vec3 turn;
    float fov;
  } cases[] = {{{0, 0, 0}, 60}, {{0, 73, 0}, 60}, {{-20, -140, 0}, 60}, {{10, 30, 0}, 25}};
  for (const Case& c : cases) {
    player->SetEulerAngles({0, c.turn.y, 0});
    camera.Object().SetLocalEulerAngles({c.turn.x, 0, 0});
    camera.fieldOfView = c.fov;
    Draw();
    for (const Vec3& p : {Vec3(3, 1, 20), Vec3(-14, 4, 9), Vec3(20, 0.5f, -6), Vec3(0, 8, -30)}) {
      const Camera::ScreenPoint point = camera.WorldToScreen(p);
      const auto drawn = view->Scene().Project({p.x, p.y, p.z});
      SCOPED_TRACE("turned " + std::to_string(c.turn.y) + ", point " + std::to_string(p.x));
      ASSERT_EQ(point.depth > 0, drawn.has_value());
      if (!drawn) continue;
      EXPECT_NEAR(point.x, drawn->x, 0.5f);
      EXPECT_NEAR(point.y, drawn->y, 0.5f);
    }
  }
}

TEST_F(DesktopMissionView, TheSecondModesFogSwallowsWhatIsFarAway) {
  // The same soldier 60 m ahead stands out in the first mode and is nearly lost in the fog of the
  // second; past its view distance of 70 m he is not drawn at all.
  auto seen = [&](int level, float distance) {
    OpenMission(level);
    Soldier({0, 0, distance}, "#ff0000");
    const Camera& camera = *runtime.FindObjectOfType<LevelManager>()->cam;
    const Vec3 eye = camera.Object().Position();
    Draw();
    auto [x, y] = Projected(eye, {0, 1.25f, distance}, camera.fieldOfView);
    auto [bx, by] = Projected(eye, {1.5f, 1.25f, distance}, camera.fieldOfView);
    return Difference(Pixel(x, y), Pixel(bx, by));
  };
  const int clear = seen(1, 60);
  EXPECT_GT(clear, 120);
  const int fogged = seen(11, 60);
  EXPECT_LT(fogged, clear / 3);
  EXPECT_LE(seen(11, 75), 6);
}

TEST_F(DesktopMissionView, EverySpriteOfTheMissionsHudHasAPicture) {
  OpenMission(1);
  std::vector<std::string> missing;
  for (const Component* c : runtime.AllComponents()) {
    auto* image = dynamic_cast<const Image*>(c);
    if (!image || !image->sprite || PictureBook::Find(image->sprite.name)) continue;
    const SceneObject* root = &image->Object();
    while (root->Parent()) root = root->Parent();
    if (root == runtime.Find("Canvas"))
      missing.push_back(image->Object().Name() + ": " + image->sprite.name);
  }
  EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(DesktopMissionView, TheMenusModelsShowOnlyWithItsPreviewCamera) {
  store.SetInt("accept", 1);
  runtime.GetRandom().ForceNext({98});  // no invitation to more games over the menu
  Load("MainMenu");
  Frames(2);
  SceneObject* model = runtime.Find("Canvas/MainmenuPanel/Characters/MainMenuCharacter1");
  ASSERT_TRUE(model);
  ASSERT_TRUE(model->GetComponent<ModelPreview>());
  const UiRect r = *model->rect;
  // The character's place as drawn, compared with how it looks without the preview camera (the
  // menu's background picture behind it).
  auto place = [&] {
    Draw();
    std::vector<Rgba> pixels;
    for (int y = static_cast<int>(r.y); y < r.y + r.height; y += 4)
      for (int x = static_cast<int>(r.x); x < r.x + r.width; x += 4) pixels.push_back(Pixel(x, y));
    return pixels;
  };
  auto differing = [](const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += Difference(a[i], b[i]) > 30;
    return n;
  };
  SceneObject* camera = runtime.Find("Watch3DoBjectsCamera");
  camera->SetActive(false);
  const std::vector<Rgba> without = place();
  camera->SetActive(true);
  EXPECT_GT(differing(place(), without), 200) << "the character is not drawn";
  camera->SetActive(false);
  EXPECT_EQ(differing(place(), without), 0) << "the character shows without the preview camera";
}

}  // namespace sp
