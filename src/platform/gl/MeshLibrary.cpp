#include "platform/gl/MeshLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/assets/ModelFile.h"

namespace sp {

bool MeshLibrary::Load(const std::string& assetsFolder, std::string& error) {
  const std::string folder = assetsFolder + "/models";
  std::error_code failed;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failed))
    if (entry.path().extension() == ".glb") files.push_back(entry.path());
  if (failed) {
    error = folder + ": " + failed.message();
    return false;
  }
  if (files.empty()) {
    error = folder + ": no model (.glb) in it";
    return false;
  }
  std::sort(files.begin(), files.end());
  models_.clear();
  for (const std::filesystem::path& file : files) {
    Entry entry;
    if (!ModelFile::Read(file.string(), entry.model, error)) return false;
    models_[file.stem().string()] = std::move(entry);
  }
  return true;
}

const Model* MeshLibrary::Find(const std::string& name) const {
  auto it = models_.find(name);
  return it == models_.end() ? nullptr : &it->second.model;
}

const GlMesh* MeshLibrary::Get(const std::string& name) {
  auto it = models_.find(name);
  if (it == models_.end()) return nullptr;
  if (!it->second.gpu) it->second.gpu = std::make_unique<GlMesh>(it->second.model.mesh);
  return it->second.gpu.get();
}

}  // namespace sp
