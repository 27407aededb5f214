#pragma once
#include <functional>
#include <string>

#include "platform/content/ContentFile.h"
#include "platform/core/LineName.h"

namespace sp {

// The loaders of every content file, registered with SP_CONTENT: one loader a file; a file
// registered twice stops the program with a message (DuplicateName).
class ContentCatalogue {
 public:
  using Loader = std::function<bool(const ContentFile&, ContentErrors&)>;
  static bool Add(const std::string& fileName, Loader loader);
  // Reads every registered file and runs its loader; returns false when anything failed.
  static bool LoadAll(ContentErrors& errors);
  // Whether a loader is registered for that file name.
  static bool Has(const std::string& fileName);
  // Runs the loader of the file's name on it (the fuzz target of the loaders feeds them so).
  static bool Load(const ContentFile& file, ContentErrors& errors);
  // Reads and loads the file unless a load of it has succeeded already; for data asked for
  // before the game has loaded its content (a unit test's scene). Returns whether it is loaded.
  static bool EnsureLoaded(const std::string& fileName);
};

}  // namespace sp

#define SP_CONTENT(fileName, loader)                           \
  [[maybe_unused]] static const bool SP_LINE_NAME(spContent) = \
      ::sp::ContentCatalogue::Add(fileName, loader);
