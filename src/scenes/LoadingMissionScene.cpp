// The scene "LoadingScene": a loading screen on the way into the mission.
#include "frontend/LoadingScene.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneCatalogue.h"
#include "scenes/UiBuilder.h"

namespace sp {
namespace {

void BuildLoadingScene(Runtime& runtime) {
  UiBuilder ui(runtime);
  ui.Label("Loading", ui.ScreenCanvas(), {440, 320, 400, 80}, "LOADING...", 40);

  runtime.CreateObject("LoadingScene").AddComponent<LoadingScene>();
}

}  // namespace

SP_SCENE("LoadingScene", BuildLoadingScene)

}  // namespace sp
