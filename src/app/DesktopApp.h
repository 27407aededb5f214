#pragma once
// The game in a window, played with the mouse as a finger: the settings file in the user's data
// folder, the system clock, SDL sound, the simulated ad network and mediation kit with their ads
// on screen. Starts the first scene and runs frames of real time until the window closes or the
// game quits; the store saves when the window loses focus, is minimised or closes.
#include <memory>
#include <string>

#include "app/DesktopOptions.h"

namespace sp {

class DesktopApp {
 public:
  explicit DesktopApp(DesktopOptions options) : options_(std::move(options)) {}
  // Returns the exit code: 0 after a normal end, 2 when the game cannot start (no display, no
  // font, bad content files, no settings folder).
  int Run();

 private:
  DesktopOptions options_;
};

}  // namespace sp
