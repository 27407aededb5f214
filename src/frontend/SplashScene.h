#pragma once
// The hand-over from the splash to the main menu: an interstitial, then "MainMenu" half a
// second later. The hand-over scene's configuration calls LoadMainMenu.
#include "platform/core/Component.h"

namespace sp {

class SplashScene : public Component {
  SP_COMPONENT(SplashScene)
 public:
  static constexpr double kMenuDelay = 0.5;

  void LoadMainMenu();
};

}  // namespace sp
