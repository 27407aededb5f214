#include "platform/content/ContentCatalogue.h"

#include <map>
#include <optional>
#include <set>

#include "platform/core/DuplicateName.h"

namespace sp {
namespace {

// Created on first use, because SP_CONTENT calls Add while statics in other source files are being
// initialised, in no fixed order.
std::map<std::string, ContentCatalogue::Loader>& Loaders() {
  static std::map<std::string, ContentCatalogue::Loader> loaders;
  return loaders;
}

// The files whose latest load succeeded.
std::set<std::string>& Loaded() {
  static std::set<std::string> loaded;
  return loaded;
}

}  // namespace

bool ContentCatalogue::Add(const std::string& fileName, Loader loader) {
  if (!Loaders().emplace(fileName, std::move(loader)).second)
    DuplicateName::Refuse("content file", fileName);
  return true;
}

// Goes on after a failure, so one run gathers the errors of all files.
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
  const bool loaded = errors.size() == before;
  if (loaded) Loaded().insert(file.Name());
  return loaded;
}

bool ContentCatalogue::EnsureLoaded(const std::string& fileName) {
  if (Loaded().contains(fileName)) return true;
  ContentErrors errors;
  std::optional<ContentFile> file = ContentFile::Read(fileName, errors);
  return file && Load(*file, errors);
}

}  // namespace sp
