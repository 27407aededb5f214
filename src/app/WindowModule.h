#pragma once
// The program's desktop part (the game window and screenshots) lives in a library of its own,
// strikepoint-desktop.so (beside the program in a build tree, in PREFIX/lib/strikepoint once
// installed), loaded only when a window or a screenshot is asked for. So a headless run, the
// scenario tests and the tools load none of SDL's, X11's or the sound system's libraries. The
// library takes the runtime and the game from the program.
#include <ostream>
#include <string>

#include "app/DesktopOptions.h"

namespace sp {

class WindowModule {
 public:
  // The name of the library's entry point: int (const DesktopOptions*).
  static constexpr const char* kEntryName = "StrikepointRunDesktop";

  // Loads the library `fileName` from where the program keeps it and runs the window or the
  // screenshot; returns its exit code, or 2 (with the reason on `errors`) when the library cannot
  // be loaded.
  static int Run(const std::string& fileName, const DesktopOptions& options, std::ostream& errors);
};

}  // namespace sp
