#include "app/WindowModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace sp {
namespace {

// The folder of the running program, or empty when it cannot be told.
std::filesystem::path ProgramFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path{} : self.parent_path();
}

}  // namespace

int WindowModule::Run(const std::string& fileName, const DesktopOptions& options,
                      std::ostream& errors) {
  const std::filesystem::path folder = ProgramFolder();
  if (folder.empty()) {
    errors << "Cannot find the folder of this program, so the window's library " << fileName
           << " cannot be loaded\n";
    return 2;
  }
  const std::string path = (folder / fileName).string();
  // Kept loaded until the program ends: the window's objects are gone by then, but SDL may have
  // registered handlers that run at exit.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    errors << "Cannot load the window's library " << path << ": " << dlerror()
           << "\n(build it with the desktop window on: cmake -DSP_DESKTOP=ON)\n";
    return 2;
  }
  using Entry = int (*)(const DesktopOptions*);
  auto entry = reinterpret_cast<Entry>(dlsym(library, kEntryName));
  if (!entry) {
    errors << "The window's library " << path << " has no entry point " << kEntryName << "\n";
    return 2;
  }
  return entry(&options);
}

}  // namespace sp
