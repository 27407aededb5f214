#include "frontend/LoadingScene.h"

#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/reflect/ClassBuilder.h"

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
