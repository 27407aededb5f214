#include "platform/sdl/QuietSoundLibraries.h"

#include <dlfcn.h>

namespace sp {
namespace {

// The ALSA library's error handler type: where, which error, and a printf format.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void Silent(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietSoundLibraries::Install() {
  static const bool installed = [] {
    // The library stays loaded, so SDL's own load of it finds the same one with this handler.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return false;
    auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (!set) return false;
    set(&Silent);
    return true;
  }();
  (void)installed;
}

}  // namespace sp
