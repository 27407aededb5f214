#include "mission/objectives/ObjectiveTrigger.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void ObjectiveTrigger::OnTriggerEnter(Collider& other) {
  if (!IsActiveAndEnabled() || other.Object().Tag() != "Player") return;
  if (objective)
    objective->MissionDone();
  else
    GetRuntime().GetLog().Write("ObjectiveTrigger '" + Object().Name() +
                                "': no objective to signal");
}

SP_DESCRIBE(ObjectiveTrigger, c) {
  c.Field("objective", &ObjectiveTrigger::objective);
}

}  // namespace sp
