#include "selection/LevelProgressMarks.h"

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "profile/Preferences.h"

namespace sp {

void LevelProgressMarks::Start() {
  const int unlocked = Preferences::Instance(GetRuntime().Store()).LevelUnlock();
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (SceneObject* mark = marks[i].Get()) mark->SetActive(static_cast<int>(i) + 1 < unlocked);
}

SP_DESCRIBE(LevelProgressMarks, c) {
  c.Field("marks", &LevelProgressMarks::marks);
}

}  // namespace sp
