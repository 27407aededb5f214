#pragma once
// The root of one level group of the mission. The group's objects (ground, solids, enemies,
// volumes, the tally and whatever else the level lays out) are built the first time the group is
// shown, so the levels that are not played cost nothing to build, update or destroy. The group
// itself exists from the start, hidden, so that the level manager and scripts find all of them.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace sp {

class LevelGroup : public Component {
  SP_COMPONENT(LevelGroup)
 public:
  // Builds the level's objects under the group; given by the scene builder.
  std::function<void(SceneObject& group)> fill;
  // Whether the objects have been built.
  bool filled = false;

  void Awake() override;
};

}  // namespace sp
