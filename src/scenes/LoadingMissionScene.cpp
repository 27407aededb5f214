// The scene "LoadingScene": a loading screen on the way into the mission.
#include "frontend/LoadingScene.h"
#include "platform/Canvas.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "scenes/SceneCatalogue.h"

namespace sp {
namespace {

void BuildLoadingScene(Runtime& runtime) {
  SceneObject& canvas = runtime.CreateObject("Canvas");
  canvas.rect = UiRect{0, 0, UiRect::kReferenceWidth, UiRect::kReferenceHeight};
  canvas.AddComponent<Canvas>();
  SceneObject& label = runtime.CreateObject("Loading", &canvas);
  label.rect = UiRect{440, 320, 400, 80};
  Text& text = label.AddComponent<Text>();
  text.text = "LOADING...";
  text.fontSize = 40;

  runtime.CreateObject("LoadingScene").AddComponent<LoadingScene>();
}

}  // namespace

SP_SCENE("LoadingScene", BuildLoadingScene)

}  // namespace sp
