#pragma once
// Where the desktop game keeps its settings file: the folder chosen with --data-dir, or else the
// user's data folder for the game (SDL's preference path, ~/.local/share/strikepoint/ on Linux).
#include <string>

namespace sp {

class SettingsFolder {
 public:
  // The folder, created when it does not exist yet; "" with the reason in `error` when it cannot
  // be made or used.
  static std::string Resolve(const std::string& dataDir, std::string& error);
};

}  // namespace sp
