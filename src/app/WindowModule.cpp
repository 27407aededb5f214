#include "app/WindowModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/content/GameFiles.h"

namespace sp {

int WindowModule::Run(const std::string& fileName, const DesktopOptions& options,
                      std::ostream& errors) {
  const std::filesystem::path folder = GameFiles::ProgramFolder();
  if (folder.empty()) {
    errors << "Cannot find the folder of this program, so the window's library " << fileName
           << " cannot be loaded\n";
    return 2;
  }
  // Installed, the library is in PREFIX/lib/strikepoint; in a build tree, beside the program.
  std::error_code error;
  std::filesystem::path path = (folder / SP_MODULE_FROM_PROGRAM / fileName).lexically_normal();
  if (!std::filesystem::exists(path, error)) path = folder / fileName;
  // Kept loaded until the program ends: the window's objects are gone by then, but SDL may have
  // registered handlers that run at exit.
  void* library = dlopen(path.string().c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    errors << "Cannot load the window's library " << path.string() << ": " << dlerror()
           << "\n(build it with the desktop window on: cmake -DSP_DESKTOP=ON)\n";
    return 2;
  }
  using Entry = int (*)(const DesktopOptions*);
  auto entry = reinterpret_cast<Entry>(dlsym(library, kEntryName));
  if (!entry) {
    errors << "The window's library " << path.string() << " has no entry point " << kEntryName
           << "\n";
    return 2;
  }
  return entry(&options);
}

}  // namespace sp
