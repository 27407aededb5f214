#include "frontend/LoadingScene.h"

#include "platform/ClassBuilder.h"
#include "platform/Device.h"
#include "platform/Runtime.h"

namespace sp {

SP_DESCRIBE(LoadingScene, ) {}

void LoadingScene::Start() {
  Runtime& runtime = GetRuntime();
  // A finished or paused mission may have left the game frozen.
  runtime.Time().timeScale = 1;
  runtime.GetDevice().SetBusyIndicatorStyle(BusyIndicatorStyle::Large);
  runtime.GetDevice().StartBusyIndicator();
  runtime.LoadScene("GamePlay");
}

}  // namespace sp
