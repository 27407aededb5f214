// The first scene, "Splash": the studio's typed-out domain over the splash graphic. It also
// creates the services that survive scene loads and, on every load, the keep-alive object.
#include "frontend/Splash.h"
#include "frontend/SplashContent.h"
#include "kits/GameSounds.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/media/Animation.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SurvivingServices.h"
#include "scenes/UiBuilder.h"

namespace sp {
namespace {

void BuildSplash(Runtime& runtime) {
  CreateFirstSceneServices(runtime);
  const SplashContent& content = SplashContent::Get();

  UiBuilder ui(runtime);
  SceneObject& canvas = ui.ScreenCanvas();
  canvas.AddComponent<Image>().sprite.name = "splash background";
  SceneObject& back = ui.Picture("Back", canvas, {340, 100, 600, 400}, "splash_back");
  Text& text = ui.Label("Text", canvas, {240, 530, 800, 80}, "", 44);

  SceneObject& object = runtime.CreateObject("Splash");
  Splash& splash = object.AddComponent<Splash>();
  object.AddComponent<Animation>().AddClip(content.splashClip);
  object.AddComponent<AudioSource>();
  splash.SplashText = text;
  const GameSounds& sounds = GameSounds::Get();
  splash.KeySound.name = sounds.keyPress;
  splash.KeySoundEnd.name = sounds.keyPressEnd;
  splash.BackSpace.name = sounds.keyBackspace;
  splash.BackGroundSFX.name = sounds.splashMusic;
  splash.Title.name = sounds.splashTitle;
  splash.Back = back;
  splash.Text = text.Object();
  splash.domainPrefix = content.domainPrefix;
  splash.domainSuffix = content.domainSuffix;
  splash.lastPiece = content.lastPiece;
  splash.completeDomain = content.completeDomain;
}

}  // namespace

SP_SCENE(Splash::kFirstScene, BuildSplash)

}  // namespace sp
