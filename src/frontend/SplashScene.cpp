#include "frontend/SplashScene.h"

#include "ads/GoogleAds.h"
#include "platform/ClassBuilder.h"
#include "platform/Runtime.h"

namespace sp {

SP_DESCRIBE(SplashScene, c) {
  c.Operation("LoadMainMenu", &SplashScene::LoadMainMenu);
}

void SplashScene::LoadMainMenu() {
  if (GoogleAds* ads = GoogleAds::instance.Get()) ads->ShowInterstitial();
  Invoke([this] { GetRuntime().LoadScene("MainMenu"); }, kMenuDelay);
}

}  // namespace sp
