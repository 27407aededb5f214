#include "platform/gl/MeshLibrary.h"

#include "art/BuiltInModels.h"
#include "platform/render/Meshes.h"

namespace sp {

const GlMesh& MeshLibrary::Get(const std::string& name) {
  auto it = meshes_.find(name);
  if (it != meshes_.end()) return *it->second;
  MeshBuilder builder;
  // The renderer already named an unknown mesh in the log when it woke.
  if (!BuiltInModels::Build(name, builder)) return Get(meshes::Cube);
  auto& slot = meshes_[name];
  slot = std::make_unique<GlMesh>(builder);
  return *slot;
}

}  // namespace sp
