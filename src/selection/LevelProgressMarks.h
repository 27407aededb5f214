#pragma once
// The level-select screen's record of progress: a done mark on the tile of every level below the
// highest unlocked one (those the player has won on the way up), set when the screen starts.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class LevelProgressMarks : public Component {
  SP_COMPONENT(LevelProgressMarks)
 public:
  std::vector<Handle<SceneObject>> marks;  // the done mark of level n at position n - 1

  void Start() override;
};

}  // namespace sp
