#include "platform/sdl/SettingsFolder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace sp {

std::string SettingsFolder::Resolve(const std::string& dataDir, std::string& error) {
  namespace fs = std::filesystem;
  if (dataDir.empty()) {
    char* pref = SDL_GetPrefPath("", "strikepoint");
    if (!pref) {
      error = std::string("cannot find the user's data folder: ") + SDL_GetError();
      return "";
    }
    std::string folder = pref;
    SDL_free(pref);
    return folder;
  }
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) {
    error = "cannot create the data folder " + dataDir + ": " + ec.message();
    return "";
  }
  if (!fs::is_directory(dataDir, ec)) {
    error = "the data folder " + dataDir + " is not a folder";
    return "";
  }
  fs::path absolute = fs::absolute(dataDir, ec);
  return ec ? dataDir : absolute.string();
}

}  // namespace sp
