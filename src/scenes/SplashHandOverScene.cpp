// The scene "SplashHandOver", where the splash ends: its clip calls SplashScene.LoadMainMenu,
// which shows an interstitial and moves on to "MainMenu".
#include "frontend/SplashContent.h"
#include "frontend/SplashScene.h"
#include "platform/Animation.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "scenes/SceneCatalogue.h"

namespace sp {
namespace {

void BuildSplashHandOver(Runtime& runtime) {
  SceneObject& canvas = runtime.CreateObject("Canvas");
  canvas.rect = UiRect{0, 0, UiRect::kReferenceWidth, UiRect::kReferenceHeight};
  canvas.AddComponent<Canvas>();
  SceneObject& back = runtime.CreateObject("Back", &canvas);
  back.rect = UiRect{340, 100, 600, 400};
  back.AddComponent<Image>().sprite.name = "splash_back";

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
