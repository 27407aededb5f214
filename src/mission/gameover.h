#pragma once
// A trigger volume of a level: the player walking into it loses the mission at once. Anything
// else that enters (an enemy, a thrown grenade) is ignored.
#include "platform/core/Component.h"

namespace sp {

class gameover : public Component {
  SP_COMPONENT(gameover)
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sp
