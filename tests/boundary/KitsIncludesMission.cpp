// The kits reaching up into the mission: must not build (see tests/CMakeLists.txt).
#include "mission/GameManager.h"
