#pragma once
// When the window shows the system busy indicator as a spinner. The game starts the indicator
// while it loads a scene and never stops it (a phone's system takes it down); on the desktop the
// loads are instant, so the spinner shows from its start for at least kMinSeconds of real time
// and goes once the scene it was started in has been replaced.
#include <string>

namespace sp {

class BusySpinner {
 public:
  static constexpr double kMinSeconds = 1.0;

  // After each frame: whether the game started the indicator during it, the active scene when
  // the frame began and now, and the real time of the frame.
  void AfterFrame(bool started, const std::string& sceneBefore, const std::string& sceneNow,
                  double realSeconds);
  bool Visible() const { return visible_; }
  // Real seconds since it started (turns the spinner).
  double Seconds() const { return seconds_; }

 private:
  bool visible_ = false;
  double seconds_ = 0;
  std::string scene_;  // the scene it was started in
};

}  // namespace sp
