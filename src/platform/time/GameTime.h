#pragma once
// The runtime's clocks. `timeScale` is the one shared switch of game speed: 0 freezes game time
// (no physics steps, no timed waits), 1 is normal. Written by the game, read everywhere.
namespace sp {

struct GameTime {
  float timeScale = 1;
  float deltaTime = 0;          // scaled duration of this frame
  float unscaledDeltaTime = 0;  // real duration of this frame
  double time = 0;              // game clock: sum of scaled frame times
  double unscaledTime = 0;      // real time since the runtime started
  float fixedDeltaTime = 0.02f;
  long frameCount = 0;

  // Time comparisons allow this much, so 120 frames of 1/60 s are exactly 2 s.
  static constexpr double kEpsilon = 1e-6;
};

}  // namespace sp
