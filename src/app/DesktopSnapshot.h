#pragma once
// The game of a scenario script drawn offscreen as the window shows it, with the simulated ads,
// the busy indicator and the tray's line over the scene: the pictures of `--screenshot`, of the
// screenshot tests and of the demo's steps. It needs no display.
//
//   auto snapshot = DesktopSnapshot::Open(error);
//   snapshot->Watch(game);             // as soon as the game is set up
//   ... the game's frames ...
//   snapshot->Draw(game, picture, error);
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/BusySpinner.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/GameView.h"
#include "platform/sdl/MediatedAdOverlay.h"

namespace sp {

class ScenarioGame;

class DesktopSnapshot {
 public:
  // A drawn frame: 8-bit RGBA, rows top to bottom.
  struct Picture {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
  };
  static constexpr int kWidth = 1280, kHeight = 720;

  // Opens the offscreen window; nullptr with the reason in `error`.
  static std::unique_ptr<DesktopSnapshot> Open(std::string& error);

  // Follows the game's full-screen ads and its busy indicator after each of its frames from now
  // on. Once per game, before its first frame.
  void Watch(ScenarioGame& game);
  // Draws the game's current frame; false with the reason in `error`.
  bool Draw(ScenarioGame& game, Picture& picture, std::string& error);
  // The view of the last Draw (its draw list, its renderer), or nullptr before it.
  GameView* View() { return view_.get(); }

 private:
  explicit DesktopSnapshot(std::unique_ptr<DesktopWindow> window) : window_(std::move(window)) {}
  // The view drawing with the game's log; false with the reason.
  bool MakeView(ScenarioGame& game, std::string& error);

  std::unique_ptr<DesktopWindow> window_;
  std::unique_ptr<GameView> view_;
  std::optional<AdOverlay> ads_;
  std::optional<MediatedAdOverlay> mediated_;
  BusySpinner spinner_;
  bool busySeen_ = false;
};

}  // namespace sp
