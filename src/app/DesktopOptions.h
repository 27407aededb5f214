#pragma once
// What the command line tells the desktop game window (DesktopApp, built when SP_DESKTOP is
// on) and its screenshots (DesktopScreenshot).
#include <string>
#include <vector>

namespace sp {

struct DesktopOptions {
  std::string dataDir;     // the settings folder; empty: the user's data folder
  std::string screenshot;  // when set: run `frames` frames, save the window to this file, quit
  int frames = 0;
  std::vector<std::string> scripts;  // with a screenshot: the scenario script to run first; with
                                     // the demo: the script it plays
  std::string demo;      // when set: play the demo step by step, its pictures in this folder
  bool echoLog = false;  // print the game's log lines to the terminal
  bool devKeys = false;  // the window's keyboard has the developer keys of the game's rules
};

// Opens the game window and runs the game until it is closed, or takes the screenshot or plays
// the demo the options ask for; returns the exit code.
int RunDesktop(const DesktopOptions& options);

}  // namespace sp

// The same, as the entry point of the program's desktop part (see app/WindowModule.h).
extern "C" int StrikepointRunDesktop(const sp::DesktopOptions* options);
