/*
 * Runs routines and delayed calls against a game clock and a real clock. Start registers a routine
 * and runs it at once; its wait then becomes an Item in pending_, the list that delayed calls
 * enter too. RunDue moves items whose time has come to due_, sorts and executes them, and Resume
 * destroys a routine that has finished or was stopped meanwhile. Routine ids start at 1 because 0
 * in an Item marks a delayed call.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Component.h"

namespace sp {
namespace {

// Infinity means nothing waits on that clock: the early return in RunDue then holds, and std::min
// replaces it with the first real due time.
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

Scheduler::Scheduler(const GameTime& time)
    : time_(time), earliestGame_(kNever), earliestReal_(kNever) {}

Scheduler::~Scheduler() {
  Clear();
}

void Scheduler::Clear() {
  for (auto& [id, entry] : routines_)
    if (!entry.running) entry.handle.destroy();
  routines_.clear();
  pending_.clear();
  due_.clear();
  routinesOf_.clear();
  invokesOf_.clear();
  earliestGame_ = earliestReal_ = kNever;
  nextFrame_ = false;
}

void Scheduler::Count(Map<const Component*, std::size_t>& counts, const Component* owner,
                      bool add) {
  if (add) {
    ++counts[owner];
    return;
  }
  auto it = counts.find(owner);
  // The entry goes when its count reaches 0, so contains() alone tells whether an owner has any
  // left.
  if (it != counts.end() && --it->second == 0) counts.erase(it);
}

// The routine must be suspended, since destroying an executing coroutine is undefined. The
// returned iterator lets Stop go on while erasing.
Scheduler::Map<std::uint64_t, Scheduler::RoutineEntry>::iterator Scheduler::Forget(
    Map<std::uint64_t, RoutineEntry>::iterator it) {
  it->second.handle.destroy();
  Count(routinesOf_, it->second.owner, false);
  return routines_.erase(it);
}

void Scheduler::Start(Component& owner, Routine::HandleType routine, Runtime& runtime) {
  if (!routine) return;
  std::uint64_t id = nextRoutine_++;
  // Schedule reads the id from the promise and Resume looks it up in the map, so both must be set
  // before the first run.
  routine.promise().runtime = &runtime;
  routine.promise().routineId = id;
  routines_.emplace(id, RoutineEntry{routine, &owner});
  Count(routinesOf_, &owner, true);
  Resume(id);
}

void Scheduler::Schedule(Routine::HandleType routine, Runtime::WaitKind kind, double seconds) {
  Item item;
  item.kind = kind;
  item.routine = routine.promise().routineId;
  auto it = routines_.find(item.routine);
  if (it != routines_.end()) item.owner = it->second.owner;
  double wait = std::max(0.0, seconds);
  item.due = kind == Runtime::WaitKind::RealTime ? time_.unscaledTime + wait : time_.time + wait;
  Push(std::move(item));
}

void Scheduler::AddInvoke(Component& owner, std::function<void()> fn, double seconds) {
  Item item;
  item.kind = Runtime::WaitKind::GameTime;
  item.due = time_.time + std::max(0.0, seconds);
  item.owner = &owner;
  item.ownerId = owner.Id();
  item.fn = std::move(fn);
  Count(invokesOf_, &owner, true);
  Push(std::move(item));
}

void Scheduler::Push(Item item) {
  item.frame = time_.frameCount;
  item.seq = nextSeq_++;
  NoteDue(item);
  pending_.push_back(std::move(item));
}

void Scheduler::NoteDue(const Item& item) {
  switch (item.kind) {
    case Runtime::WaitKind::NextFrame:
      nextFrame_ = true;
      break;
    case Runtime::WaitKind::GameTime:
      earliestGame_ = std::min(earliestGame_, item.due);
      break;
    case Runtime::WaitKind::RealTime:
      earliestReal_ = std::min(earliestReal_, item.due);
      break;
  }
}

void Scheduler::Stop(const Component& owner) {
  if (!routinesOf_.contains(&owner)) return;
  bool any = false;
  for (auto it = routines_.begin(); it != routines_.end();) {
    RoutineEntry& entry = it->second;
    if (entry.owner != &owner || entry.stopped) {
      ++it;
      continue;
    }
    any = true;
    if (entry.running) {
      // Its frame is still executing, perhaps as the caller of this very method, so Resume
      // destroys it once it suspends.
      entry.stopped = true;
      ++it;
    } else {
      it = Forget(it);
    }
  }
  if (!any) return;
  // Waits of stopped routines are dropped; the owner's delayed calls stay.
  std::erase_if(pending_, [&](const Item& item) {
    // A running routine is still in the map, so its waits stay until Resume drops them. A wait
    // already in due_ finds no routine and does nothing.
    return item.routine != 0 && item.owner == &owner && !routines_.contains(item.routine);
  });
}

void Scheduler::CancelInvoke(const Component& owner) {
  if (!invokesOf_.contains(&owner)) return;
  std::erase_if(pending_, [&](const Item& item) {
    if (item.routine != 0 || item.owner != &owner) return false;
    Count(invokesOf_, &owner, false);
    return true;
  });
  // RunDue may be walking this list, so its items are only marked; RunDue lowers their counts
  // itself at the end.
  for (Item& item : due_)
    if (item.routine == 0 && item.owner == &owner) item.cancelled = true;
}

bool Scheduler::IsDue(const Item& item) const {
  if (time_.frameCount <= item.frame) return false;  // never in the frame it was scheduled
  switch (item.kind) {
    case Runtime::WaitKind::NextFrame:
      return true;
    case Runtime::WaitKind::GameTime:
      return time_.time >= item.due - GameTime::kEpsilon;
    case Runtime::WaitKind::RealTime:
      return time_.unscaledTime >= item.due - GameTime::kEpsilon;
  }
  return false;
}

void Scheduler::RunDue() {
  // Most frames nothing is due: the waits pending run out later.
  if (!nextFrame_ && time_.time < earliestGame_ - GameTime::kEpsilon &&
      time_.unscaledTime < earliestReal_ - GameTime::kEpsilon)
    return;
  // Move the due items out, keeping the rest in order; no allocation once the lists have grown.
  earliestGame_ = earliestReal_ = kNever;
  // The scan rebuilds the bounds through NoteDue from the items that stay. A cancelled item may
  // have left them too early, which costs only a needless scan.
  nextFrame_ = false;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    Item& item = pending_[i];
    if (IsDue(item)) {
      double now = item.kind == Runtime::WaitKind::RealTime ? time_.unscaledTime : time_.time;
      double due = item.kind == Runtime::WaitKind::NextFrame ? now : item.due;
      // An item due at 12.0 and seen at 12.25 is 250000 late. Whole microseconds let nearly equal
      // times fall back to seq; a next-frame wait has lateness 0.
      item.lateness = static_cast<std::int64_t>(std::llround((now - due) * 1e6));
      due_.push_back(std::move(item));
    } else {
      NoteDue(item);
      // Moving a std::function onto itself may lose its target, hence the test.
      if (kept != i) pending_[kept] = std::move(item);
      ++kept;
    }
  }
  pending_.resize(kept);
  if (due_.empty()) return;
  // Earliest due first (the longest overdue); equal times in the order they were scheduled.
  std::sort(due_.begin(), due_.end(), [](const Item& a, const Item& b) {
    return a.lateness != b.lateness ? a.lateness > b.lateness : a.seq < b.seq;
  });
  for (std::size_t i = 0; i < due_.size(); ++i) {
    Item& item = due_[i];
    if (item.routine != 0) {
      Resume(item.routine);
    } else if (!item.cancelled && Tracked::Resolve(item.ownerId) != nullptr) {
      std::function<void()> fn = std::move(item.fn);
      fn();
    }
  }
  // The counts fall only after the loop, so that CancelInvoke called from one of these calls still
  // passes its early check and can mark the later ones.
  for (const Item& item : due_)
    if (item.routine == 0) Count(invokesOf_, item.owner, false);
  due_.clear();
}

void Scheduler::Resume(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end() || it->second.running) return;
  it->second.running = true;
  ++executing_;
  Routine::HandleType handle = it->second.handle;
  handle.resume();
  --executing_;
  // The routine may have started others (the map keeps its elements in place) but only this
  // function erases a running one.
  it = routines_.find(id);
  it->second.running = false;
  // A finished routine rests at its final suspend point, so its frame still exists and has to be
  // destroyed here.
  if (handle.done() || it->second.stopped) {
    const Component* owner = it->second.owner;
    bool stopped = it->second.stopped;
    Forget(it);
    // The stopped routine may have queued another wait before it suspended, and that wait no
    // longer has a routine to resume.
    if (stopped)
      std::erase_if(pending_,
                    [&](const Item& item) { return item.routine == id && item.owner == owner; });
  }
}

}  // namespace sp
