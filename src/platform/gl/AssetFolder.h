#pragma once
// The folder of the game's art and sound files (assets/): $SP_ASSETS_DIR when set, else the one
// the build was made with.
#include <cstdlib>
#include <string>

namespace sp {

class AssetFolder {
 public:
  static std::string Path() {
    if (const char* env = std::getenv("SP_ASSETS_DIR"); env && *env) return env;
    return SP_ASSETS_DIR;
  }
};

}  // namespace sp
