#pragma once
// Pictures of the game without a display (`strikepoint --screenshot FILE.png --frames N
// [--script FILE]`): the game starts as a scenario script's game does (a fresh launch with the
// simulated devices, so pictures come out the same every time), runs the script's commands (or
// boots the first scene when there is no script), then N frames of 1/60 s, and draws the last
// frame offscreen (Mesa's software OpenGL on its surfaceless EGL platform) into a PNG file.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/DesktopOptions.h"
#include "app/DesktopSnapshot.h"

namespace sp {

class GameView;
class ScenarioGame;

class DesktopScreenshot {
 public:
  using Picture = DesktopSnapshot::Picture;
  // Sees the game, the view that drew it and the picture, before the game closes.
  using Inspect = std::function<void(ScenarioGame&, GameView&, const Picture&)>;

  explicit DesktopScreenshot(DesktopOptions options) : options_(std::move(options)) {}

  // The command line's screenshot: returns the exit code (0 when the picture was written and the
  // script's checks passed, 1 when a check failed, 2 when no picture could be made).
  int Run();

  // Runs script text (named `name` in messages) and `frames` frames, draws the last frame and
  // hands it to `inspect`. Returns false with the reason in `error` when nothing could be drawn;
  // the script's own report goes to `out`, and `scriptPassed` tells whether its checks held.
  static bool Take(const std::string& name, const std::string& script, int frames,
                   const Inspect& inspect, std::ostream& out, bool& scriptPassed,
                   std::string& error, bool echoLog = false);

 private:
  DesktopOptions options_;
};

}  // namespace sp
