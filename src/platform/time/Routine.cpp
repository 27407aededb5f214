/*
 * Suspends a coroutine by handing its handle to the runtime, with the kind and length of the wait.
 * The promise's runtime pointer must be set before the first such wait.
 */
#include "platform/time/Routine.h"

#include "platform/core/Runtime.h"

namespace sp {

void Seconds::await_suspend(Routine::HandleType handle) const {
  handle.promise().runtime->ScheduleResume(handle, Runtime::WaitKind::GameTime, seconds);
}

void RealSeconds::await_suspend(Routine::HandleType handle) const {
  handle.promise().runtime->ScheduleResume(handle, Runtime::WaitKind::RealTime, seconds);
}

void NextFrame::await_suspend(Routine::HandleType handle) const {
  handle.promise().runtime->ScheduleResume(handle, Runtime::WaitKind::NextFrame, 0);
}

}  // namespace sp
