#include "mission/textscript.h"

#include "platform/reflect/ClassBuilder.h"

namespace sp {

// Starts a routine per frame without cancelling earlier ones, so several waits overlap, each
// ending in the same harmless switch-off of both objects.
void textscript::Update() {
  StartRoutine(TakeAway());
}

Routine textscript::TakeAway() {
  co_await Seconds(timew8);
  if (txtimage) txtimage->SetActive(false);
  if (parent) parent->SetActive(false);
}

SP_DESCRIBE(textscript, c) {
  c.Field("txtimage", &textscript::txtimage);
  c.Field("timew8", &textscript::timew8);
  c.Field("parent", &textscript::parent);
}

}  // namespace sp
