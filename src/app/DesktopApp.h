#pragma once
// The game in a window, played with the mouse as a finger: the settings file in the user's data
// folder, the system clock, SDL sound, the simulated ad network and mediation kit with their ads
// on screen (DesktopSession). Opens the window as the player left it, starts the first scene and
// runs frames of real time until the window closes or the game quits; the store saves when the
// window loses focus, is minimised or closes.
#include <memory>
#include <string>

#include "app/DesktopOptions.h"

namespace sp {

class DesktopSession;
class DesktopWindow;
class SettingsStore;

class DesktopApp {
 public:
  explicit DesktopApp(DesktopOptions options) : options_(std::move(options)) {}
  // Returns the exit code: 0 after a normal end, 2 when the game cannot start (no display, no
  // font, bad content files, no settings folder).
  int Run();

 private:
  // Reads the content files; their errors, or "" when there are none.
  static std::string LoadContent();
  // The window as the store says the player left it; nullptr with the reason in `error`.
  static std::unique_ptr<DesktopWindow> OpenWindow(const SettingsStore& store, std::string& error);
  // Frames of real time until the window closes or the game quits.
  static void Loop(DesktopSession& session);

  DesktopOptions options_;
};

}  // namespace sp
