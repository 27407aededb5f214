#include "mission/LevelGroup.h"

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

// Awake comes with the first showing of the group, and only once.
void LevelGroup::Awake() {
  if (filled || !fill) return;
  filled = true;
  GetRuntime().Build([this] { fill(Object()); });
}

SP_DESCRIBE(LevelGroup, c) {
  c.Field("filled", &LevelGroup::filled);
}

}  // namespace sp
