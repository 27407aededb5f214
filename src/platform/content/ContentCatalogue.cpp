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
  for (const auto& [fileName, loader] : Loaders())
    if (std::optional<ContentFile> file = ContentFile::Read(fileName, errors)) Load(*file, errors);
  return errors.size() == before;
}

bool ContentCatalogue::Has(const std::string& fileName) {
  return Loaders().contains(fileName);
}

bool ContentCatalogue::Load(const ContentFile& file, ContentErrors& errors) {
  auto found = Loaders().find(file.Name());
  if (found == Loaders().end()) {
    errors.push_back(file.Name() + ": no loader reads this file");
    return false;
  }
  std::size_t before = errors.size();
  if (!found->second(file, errors) && errors.size() == before)
    errors.push_back(file.Name() + ":1: could not be loaded");
  return errors.size() == before;
}

}  // namespace sp
