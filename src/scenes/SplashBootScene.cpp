// The first scene, "Splash": the studio's typed-out domain over the splash graphic. It also
// creates the services that survive scene loads.
#include "frontend/Splash.h"
#include "frontend/SplashContent.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SurvivingServices.h"

namespace sp {
namespace {

void BuildSplash(Runtime& runtime) {
  CreateSurvivingServices(runtime);
  const SplashContent& content = SplashContent::Get();

  SceneObject& canvas = runtime.CreateObject("Canvas");
  canvas.rect = UiRect{0, 0, UiRect::kReferenceWidth, UiRect::kReferenceHeight};
  canvas.AddComponent<Canvas>();
  SceneObject& back = runtime.CreateObject("Back", &canvas);
  back.rect = UiRect{340, 100, 600, 400};
  back.AddComponent<Image>().sprite.name = "splash_back";
  SceneObject& textBlock = runtime.CreateObject("Text", &canvas);
  textBlock.rect = UiRect{240, 530, 800, 80};
  Text& text = textBlock.AddComponent<Text>();
  text.fontSize = 44;

  SceneObject& object = runtime.CreateObject("Splash");
  Splash& splash = object.AddComponent<Splash>();
  object.AddComponent<Animation>().AddClip(content.splashClip);
  object.AddComponent<AudioSource>();
  splash.SplashText = text;
  splash.KeySound.name = "key_press";
  splash.KeySoundEnd.name = "key_press_end";
  splash.BackSpace.name = "key_backspace";
  splash.BackGroundSFX.name = "splash_music";
  splash.Title.name = "splash_title";
  splash.Back = back;
  splash.Text = textBlock;
  splash.domainPrefix = content.domainPrefix;
  splash.domainSuffix = content.domainSuffix;
  splash.lastPiece = content.lastPiece;
  splash.completeDomain = content.completeDomain;
}

}  // namespace

SP_SCENE(SceneCatalogue::kFirstScene, BuildSplash)

}  // namespace sp
