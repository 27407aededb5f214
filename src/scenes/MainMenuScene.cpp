// Placeholder of the scene "MainMenu" until the main menu lands: an empty canvas.
#include "platform/Canvas.h"
#include "platform/Runtime.h"
#include "scenes/SceneCatalogue.h"

namespace sp {
namespace {

void BuildMainMenu(Runtime& runtime) {
  runtime.CreateObject("Canvas").AddComponent<Canvas>();
}

}  // namespace

SP_SCENE("MainMenu", BuildMainMenu)

}  // namespace sp
