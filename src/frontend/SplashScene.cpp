/*
 * Publishes LoadMainMenu under its name as an operation and carries out the hand-over.
 */
#include "frontend/SplashScene.h"

#include "ads/GoogleAds.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(SplashScene, c) {
  c.Operation("LoadMainMenu", &SplashScene::LoadMainMenu);
}

void SplashScene::LoadMainMenu() {
  // Without a GoogleAds instance the interstitial is skipped, but the menu load is scheduled all
  // the same.
  if (GoogleAds* ads = GoogleAds::instance.Get()) ads->ShowInterstitial();
  Invoke([this] { GetRuntime().LoadScene("MainMenu"); }, kMenuDelay);
}

}  // namespace sp
