#include "behaviours/KeyPressPaused.h"

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(KeyPressPaused, c) {
  c.Field("motionSlow0", &KeyPressPaused::motionSlow0);
  c.Field("motionSlow1", &KeyPressPaused::motionSlow1);
  c.Field("motionMedium", &KeyPressPaused::motionMedium);
  c.Field("motionFast", &KeyPressPaused::motionFast);
}

void KeyPressPaused::Update() {
  Runtime& runtime = GetRuntime();
  const Input& input = runtime.GetInput();
  if (!input.AnyKey() || !input.DeveloperKeys()) return;
  const struct {
    int key;
    float timeScale;
  } keys[] = {{motionSlow0, 0}, {motionSlow1, 0.05f}, {motionMedium, 0.3f}, {motionFast, 1}};
  for (const auto& k : keys) {
    if (!input.GetKeyDown(k.key)) continue;
    runtime.Time().timeScale = k.timeScale;
    return;
  }
}

}  // namespace sp
