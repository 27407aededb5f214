// The scene "SplashHandOver", where the splash ends: its clip calls SplashScene.LoadMainMenu,
// which shows an interstitial and moves on to "MainMenu".
#include "frontend/SplashContent.h"
#include "frontend/SplashScene.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/media/Animation.h"
#include "platform/ui/Image.h"
#include "scenes/UiBuilder.h"

namespace sp {
namespace {

void BuildSplashHandOver(Runtime& runtime) {
  UiBuilder ui(runtime);
  SceneObject& canvas = ui.ScreenCanvas();
  canvas.AddComponent<Image>().sprite.name = "splash background";
  ui.Picture("Back", canvas, {340, 100, 600, 400}, "splash_back");

  SceneObject& object = runtime.CreateObject("SplashHandOver");
  object.AddComponent<SplashScene>();
  Animation& animation = object.AddComponent<Animation>();
  const AnimationClip& clip = SplashContent::Get().handOverClip;
  animation.AddClip(clip);
  animation.playAutomatically = clip.name;
}

}  // namespace

SP_SCENE("SplashHandOver", BuildSplashHandOver)

}  // namespace sp
