#include "kits/PropModels.h"

#include "platform/content/ContentCatalogue.h"

namespace sp {
namespace {

PropModels& Data() {
  static PropModels models;
  return models;
}

}  // namespace

SP_CONTENT(PropModels::kFile, PropModels::Load)

const PropModels& PropModels::Get() {
  ContentCatalogue::EnsureLoaded(kFile);
  return Data();
}

bool PropModels::Load(const ContentFile& file, ContentErrors& errors) {
  const std::size_t before = errors.size();
  PropModels m;
  auto read = [&](const char* key, std::string& into) {
    if (auto name = file.Model(file.Root(), "(file)", key, errors)) into = *name;
  };
  read("crate", m.crate);
  read("barrel", m.barrel);
  read("block", m.block);
  read("car", m.car);
  read("tree", m.tree);
  read("objectiveCar", m.objectiveCar);
  read("objectiveCrate", m.objectiveCrate);
  read("thrownGrenade", m.thrownGrenade);
  read("muzzleFlash", m.muzzleFlash);
  if (errors.size() != before) return false;
  Data() = m;
  return true;
}

}  // namespace sp
