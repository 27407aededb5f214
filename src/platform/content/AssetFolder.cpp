#include "platform/content/AssetFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/content/GameFiles.h"

namespace sp {
namespace {

// Whether the file NAME + extension is in the assets' `folder`; a plain name only: no folder,
// no way out of it.
bool HasFile(const char* folder, const std::string& name, const char* extension) {
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name[0] == '.')
    return false;
  std::error_code failed;
  return std::filesystem::is_regular_file(
      AssetFolder::Path() + "/" + folder + "/" + name + extension, failed);
}

}  // namespace

std::string AssetFolder::Path() {
  if (const char* env = std::getenv("SP_ASSETS_DIR"); env && *env) return env;
  const std::filesystem::path folder = GameFiles::Folder();
  return folder.empty() ? std::string() : (folder / "assets").string();
}

bool AssetFolder::HasModel(const std::string& name) {
  return HasFile("models", name, ".glb");
}

bool AssetFolder::HasSound(const std::string& name) {
  for (const char* folder : {"sounds", "music"})
    for (const char* extension : {".wav", ".ogg"})
      if (HasFile(folder, name, extension)) return true;
  return false;
}

}  // namespace sp
