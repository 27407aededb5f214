/*
 * Reads the level-select screen's JSON into one shared object that `Get` hands out by const
 * reference. `Load` fills a local object key by key, sends each problem to `errors`, and replaces
 * the shared object only when its pass added none. Until a load succeeds, readers see the struct's
 * default values.
 */
#include "selection/LevelSelectionContent.h"

#include <utility>

#include "platform/content/ContentCatalogue.h"
#include "profile/LevelLadder.h"

namespace sp {
namespace {

// Created on the first call, so its use does not depend on the order in which other static objects
// are initialised.
LevelSelectionContent& Data() {
  static LevelSelectionContent data;
  return data;
}

// A list of strings under `key`, each entry checked; nothing when the list is missing or bad.
std::optional<std::vector<std::string>> ReadStrings(const ContentFile& file, const char* key,
                                                    ContentErrors& errors) {
  auto list = file.Get<nlohmann::json>(file.Root(), "root", key, errors);
  if (!list) return std::nullopt;
  if (!list->is_array()) {
    file.Error(errors, key, "expected a list, found " + ContentFile::Excerpt(*list));
    return std::nullopt;
  }
  std::vector<std::string> out;
  bool good = true;
  // The loop goes on past a bad entry so that one pass reports them all, though a single one is
  // enough to reject the list.
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    if (entry.is_string()) {
      out.push_back(entry.get<std::string>());
    } else {
      file.Error(errors, std::string(key) + "[" + std::to_string(i) + "]",
                 "expected a string, found " + ContentFile::Excerpt(entry));
      good = false;
    }
  }
  if (!good) return std::nullopt;
  return out;
}

}  // namespace

const LevelSelectionContent& LevelSelectionContent::Get() {
  return Data();
}

bool LevelSelectionContent::Load(const ContentFile& file, ContentErrors& errors) {
  const std::size_t before = errors.size();
  LevelSelectionContent data;
  if (auto multiple = file.Get<bool>(file.Root(), "root", "multipleLocks", errors))
    data.multipleLocks = *multiple;
  if (auto lock = file.Get<std::string>(file.Root(), "root", "lockSprite", errors)) {
    // Only the common picture must have a name; an empty string among the per-level pictures is
    // accepted below.
    if (lock->empty()) file.Error(errors, "lockSprite", "the common lock picture needs a name");
    data.lockSprite.name = *lock;
  }
  if (auto pictures = ReadStrings(file, "multipleLockSprite", errors)) {
    if (pictures->size() > static_cast<std::size_t>(LevelLadder::kLevelCount))
      file.Error(errors, "multipleLockSprite",
                 "expected at most " + std::to_string(LevelLadder::kLevelCount) +
                     " pictures, found " + std::to_string(pictures->size()));
    for (std::string& name : *pictures) data.multipleLockSprite.push_back(Sprite{std::move(name)});
  }
  if (auto seconds = file.Number<double>(file.Root(), "root", "startPanelSeconds",
                                         {0, kLongestStartPanel}, errors))
    data.startPanelSeconds = static_cast<float>(*seconds);
  if (auto modes = ReadStrings(file, "modes", errors)) {
    if (modes->size() != static_cast<std::size_t>(LevelLadder::kModeCount))
      file.Error(errors, "modes",
                 "expected " + std::to_string(LevelLadder::kModeCount) + " mode names, found " +
                     std::to_string(modes->size()));
    data.modes = std::move(*modes);
  }
  // `errors` may hold entries from before this call, so the count is compared with `before`
  // instead of testing for an empty list.
  if (errors.size() != before) return false;
  // Assigns into the same object: a reference from `Get` stays valid, but references to elements
  // of its old vectors do not.
  Data() = std::move(data);
  return true;
}

SP_CONTENT(LevelSelectionContent::kFile, LevelSelectionContent::Load)

}  // namespace sp
