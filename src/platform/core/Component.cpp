/*
 * Forwards a component's requests to the runtime, which it reaches through its scene object, so
 * object_ must be set before any of them.
 */
#include "platform/core/Component.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace sp {

Runtime& Component::GetRuntime() const {
  return object_->GetRuntime();
}

void Component::SetEnabled(bool enabled) {
  // Setting the value it already has ends here, so the runtime hears only of real changes.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GetRuntime().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyRequested_ && object_->ActiveInHierarchy();
}

void Component::StartRoutine(Routine routine) {
  GetRuntime().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  GetRuntime().StopRoutines(*this);
}

void Component::Invoke(std::function<void()> fn, double seconds) {
  GetRuntime().Invoke(*this, std::move(fn), seconds);
}

void Component::CancelInvoke() {
  GetRuntime().CancelInvoke(*this);
}

}  // namespace sp
