#include "platform/sdl/BusySpinner.h"

namespace sp {

void BusySpinner::AfterFrame(bool started, const std::string& sceneBefore,
                             const std::string& sceneNow, double realSeconds) {
  if (started) {
    visible_ = true;
    seconds_ = 0;
    scene_ = sceneBefore;
    return;
  }
  if (!visible_) return;
  seconds_ += realSeconds;
  if (seconds_ >= kMinSeconds && sceneNow != scene_) visible_ = false;
}

}  // namespace sp
