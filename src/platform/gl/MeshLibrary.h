#pragma once
// The models that mesh renderers name, read from the .glb files of assets/models/ (the file's
// name is the model's) when the renderer starts, each uploaded to the GPU the first time it is
// drawn and kept for the life of the context.
#include <map>
#include <memory>
#include <string>

#include "platform/assets/Model.h"
#include "platform/gl/GlMesh.h"

namespace sp {

class MeshLibrary {
 public:
  // Reads every model of `assetsFolder`/models; false with the file and what is wrong with it in
  // `error` when one cannot be read, or when the folder has none.
  bool Load(const std::string& assetsFolder, std::string& error);

  // The model of that name, or nullptr.
  const Model* Find(const std::string& name) const;
  // Its GPU mesh (uploaded now if it is the first time), or nullptr for no such model.
  const GlMesh* Get(const std::string& name);

 private:
  struct Entry {
    Model model;
    std::unique_ptr<GlMesh> gpu;
  };
  std::map<std::string, Entry, std::less<>> models_;
};

}  // namespace sp
