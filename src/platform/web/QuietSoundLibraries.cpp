#include "platform/sdl/QuietSoundLibraries.h"

namespace sp {

// In the browser SDL plays through the page's Web Audio, which writes nothing to a terminal and
// has no library to load: there is nothing to quiet.
void QuietSoundLibraries::Install() {}

}  // namespace sp
