#pragma once
// The loading screen between the level selection (or a replay) and the mission: normal speed
// again, the busy indicator, then the mission scene "GamePlay".
#include "platform/core/Component.h"

namespace sp {

class LoadingScene : public Component {
  SP_COMPONENT(LoadingScene)
 public:
  void Start() override;
};

}  // namespace sp
