#pragma once
// The place of a level's objective (the car to reach, the point to hold, where the bomb goes): the
// player walking into its trigger gives the level's objective controller its completion signal.
// Anything else that enters is ignored.
#include "mission/objectives/MissionAI.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace sp {

class ObjectiveTrigger : public Component {
  SP_COMPONENT(ObjectiveTrigger)
 public:
  Handle<MissionAI> objective;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sp
