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
  for (const auto& [fileName, loaders] : Loaders())
    if (std::optional<ContentFile> file = ContentFile::Read(fileName, errors)) Load(*file, errors);
  return errors.size() == before;
}

bool ContentCatalogue::Has(const std::string& fileName) {
  return Loaders().contains(fileName);
}

bool ContentCatalogue::Load(const ContentFile& file, ContentErrors& errors) {
  std::size_t before = errors.size();
  auto found = Loaders().find(file.Name());
  if (found == Loaders().end()) {
    errors.push_back(file.Name() + ": no loader reads this file");
    return false;
  }
  for (const Loader& loader : found->second) {
    std::size_t already = errors.size();
    if (!loader(file, errors) && errors.size() == already)
      errors.push_back(file.Name() + ": could not be loaded");
  }
  return errors.size() == before;
}

}  // namespace sp
