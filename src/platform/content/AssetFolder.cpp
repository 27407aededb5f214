#include "platform/content/AssetFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/content/GameFiles.h"

namespace sp {

std::string AssetFolder::Path() {
  if (const char* env = std::getenv("SP_ASSETS_DIR"); env && *env) return env;
  const std::filesystem::path folder = GameFiles::Folder();
  return folder.empty() ? std::string() : (folder / "assets").string();
}

bool AssetFolder::HasModel(const std::string& name) {
  // A plain name only: no folder, no way out of models/.
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name[0] == '.')
    return false;
  std::error_code failed;
  return std::filesystem::is_regular_file(Path() + "/models/" + name + ".glb", failed);
}

}  // namespace sp
