#include "platform/content/ContentCatalogue.h"

#include <map>
#include <vector>

namespace sp {
namespace {

std::map<std::string, std::vector<ContentCatalogue::Loader>>& Loaders() {
  static std::map<std::string, std::vector<ContentCatalogue::Loader>> loaders;
  return loaders;
}

}  // namespace

bool ContentCatalogue::Add(const std::string& fileName, Loader loader) {
  Loaders()[fileName].push_back(std::move(loader));
  return true;
}

bool ContentCatalogue::LoadAll(ContentErrors& errors) {
  std::size_t before = errors.size();
  for (const auto& [fileName, loaders] : Loaders()) {
    std::optional<ContentFile> file = ContentFile::Read(fileName, errors);
    if (!file) continue;
    for (const Loader& loader : loaders) {
      std::size_t already = errors.size();
      if (!loader(*file, errors) && errors.size() == already)
        errors.push_back(fileName + ": could not be loaded");
    }
  }
  return errors.size() == before;
}

}  // namespace sp
