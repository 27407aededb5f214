// Game code that reaches for the program: must not build (see tests/CMakeLists.txt).
#include "app/ScenarioRunner.h"
