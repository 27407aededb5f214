// Placeholder of the scene "GamePlay" until the mission lands: an empty canvas.
#include "platform/Canvas.h"
#include "platform/Runtime.h"
#include "scenes/SceneCatalogue.h"

namespace sp {
namespace {

void BuildGamePlay(Runtime& runtime) {
  runtime.CreateObject("Canvas").AddComponent<Canvas>();
}

}  // namespace

SP_SCENE("GamePlay", BuildGamePlay)

}  // namespace sp
