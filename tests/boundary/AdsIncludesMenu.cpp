// The ad services reaching up into the main menu: must not build (see tests/CMakeLists.txt).
#include "menu/MainMenuUI.h"
