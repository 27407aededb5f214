#pragma once
// The graphics preset of the store put on the view before each frame, and the choice made at
// the first start in the window: while the store has no preset, the window times how long its
// first frames take to draw, and slow ones (a weak device) choose Low, quick ones High. Offscreen
// pictures never choose: they draw High unless the store says Low, the same in every run.
#include "platform/sdl/GameView.h"
#include "platform/store/SettingsStore.h"

namespace sp {

class GraphicsPreset {
 public:
  // Frames left out while shaders and texts are made, frames timed after them, and the average
  // drawing time above which the low preset is chosen.
  static constexpr int kSkipped = 10, kTimed = 30;
  static constexpr double kSlowSeconds = 1.0 / 40;

  static void Apply(const SettingsStore& store, GameView& view);
  // After a frame of the window that took `drawSeconds` to draw and show.
  void Timed(SettingsStore& store, double drawSeconds);

 private:
  int frames_ = 0;
  double seconds_ = 0;
};

}  // namespace sp
