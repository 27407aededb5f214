#pragma once
// The picture of a full-screen ad in the desktop window: a card over the whole game with the
// ad's kind, where it comes from, its countdown and progress, and the close button.
#include <string>

#include "platform/assets/Rgba.h"
#include "platform/ui/UiRect.h"

namespace sp {

class Painter;
class Viewport;

struct AdScreen {
  // The close button, in reference coordinates.
  static constexpr UiRect kCloseButton{1280 - 24 - 300, 24, 300, 64};

  std::string title;      // "REWARDED VIDEO"
  std::string source;     // "Simulated ad network"
  std::string countdown;  // "Reward in 3 s"
  float progress = 0;     // of the countdown, 0 to 1
  Rgba accent;
  bool canClose = false;
  std::string closeLabel;

  void Draw(Painter& painter, const Viewport& viewport) const;
};

}  // namespace sp
