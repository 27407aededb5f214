// Game code that reaches for a backend: must not build (see tests/CMakeLists.txt).
#include "platform/headless/HeadlessDevice.h"
