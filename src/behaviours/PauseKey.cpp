#include "behaviours/PauseKey.h"

#include "platform/core/Runtime.h"
#include "platform/device/KeyCode.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void PauseKey::Update() {
  const Input& input = GetRuntime().GetInput();
  if (!input.AnyKey() || !input.GetKeyDown(KeyCode::Escape)) return;
  for (const Handle<Button>& button : {pauseButton, resumeButton})
    if (Button* b = button.Get(); b && b->Click()) return;
}

SP_DESCRIBE(PauseKey, c) {
  c.Field("pauseButton", &PauseKey::pauseButton);
  c.Field("resumeButton", &PauseKey::resumeButton);
}

}  // namespace sp
