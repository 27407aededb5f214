/*
 * Start launches one routine that waits kShownSeconds and then switches `txt` off, if it is set;
 * the component itself stays as it is.
 */
#include "mission/textoffscript.h"

#include "platform/reflect/ClassBuilder.h"

namespace sp {

void textoffscript::Awake() {
  instance = this;
}

void textoffscript::Start() {
  StartRoutine(TakeAway());
}

Routine textoffscript::TakeAway() {
  co_await Seconds(kShownSeconds);
  if (txt) txt->SetActive(false);
}

SP_DESCRIBE(textoffscript, c) {
  c.Static("instance", &textoffscript::instance);
  c.Field("txt", &textoffscript::txt);
}

}  // namespace sp
