// Game code that reaches for SDL: must not build (see tests/CMakeLists.txt).
#include <SDL.h>
