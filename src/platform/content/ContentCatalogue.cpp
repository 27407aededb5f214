#include "platform/content/ContentCatalogue.h"

#include <map>

#include "platform/core/DuplicateName.h"

namespace sp {
namespace {

std::map<std::string, ContentCatalogue::Loader>& Loaders() {
  static std::map<std::string, ContentCatalogue::Loader> loaders;
  return loaders;
}

}  // namespace

bool ContentCatalogue::Add(const std::string& fileName, Loader loader) {
  if (!Loaders().emplace(fileName, std::move(loader)).second)
    DuplicateName::Refuse("content file", fileName);
  return true;
}

bool ContentCatalogue::LoadAll(ContentErrors& errors) {
  std::size_t before = errors.size();
  for (const auto& [fileName, loader] : Loaders()) {
    std::optional<ContentFile> file = ContentFile::Read(fileName, errors);
    if (!file) continue;
    std::size_t already = errors.size();
    if (!loader(*file, errors) && errors.size() == already)
      errors.push_back(fileName + ": could not be loaded");
  }
  return errors.size() == before;
}

}  // namespace sp
