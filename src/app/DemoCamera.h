#pragma once
// What takes the demo's pictures: it watches a game from its start (the simulated ads and the
// busy indicator that show over the scene) and draws the game as it is at a step into a PNG.
#include <string>

namespace sp {

class ScenarioGame;

class DemoCamera {
 public:
  virtual ~DemoCamera() = default;
  // Called once, as soon as the demo's game is set up.
  virtual void Watch(ScenarioGame& game) = 0;
  // Draws the game's current frame into a PNG at `path`; false with the reason in `error`.
  virtual bool Snap(ScenarioGame& game, const std::string& path, std::string& error) = 0;
};

}  // namespace sp
