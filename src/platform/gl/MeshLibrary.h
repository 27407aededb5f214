#pragma once
// The GPU meshes of the shapes mesh renderers name, each built in code the first time it is
// drawn and kept for the life of the context. A name that is no shape gets the cube.
#include <map>
#include <memory>
#include <string>

#include "platform/gl/GlMesh.h"

namespace sp {

class MeshLibrary {
 public:
  const GlMesh& Get(const std::string& name);

 private:
  std::map<std::string, std::unique_ptr<GlMesh>, std::less<>> meshes_;
};

}  // namespace sp
