#pragma once
// The runtime's routines and delayed calls: owns the coroutine frames, keeps the waits and calls
// due later, and runs the due ones once per frame ordered by due time, then by the order they
// were scheduled. A wait never resumes in the frame it began. Runtime-internal: game code starts
// routines through Component.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/core/PoolAllocator.h"
#include "platform/core/Runtime.h"
#include "platform/core/Tracked.h"
#include "platform/time/GameTime.h"
#include "platform/time/Routine.h"

namespace sp {

class Component;

class Scheduler {
 public:
  explicit Scheduler(const GameTime& time);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Takes over a routine and runs it up to its first wait.
  void Start(Component& owner, Routine::HandleType routine, Runtime& runtime);
  void Schedule(Routine::HandleType routine, Runtime::WaitKind kind, double seconds);
  // Stops every routine of the owner; one that is executing now is destroyed when it suspends.
  void Stop(const Component& owner);
  void AddInvoke(Component& owner, std::function<void()> fn, double seconds);
  void CancelInvoke(const Component& owner);
  // Resumes the routines and runs the calls that are due now.
  void RunDue();
  // Whether a routine is executing at this moment.
  bool Executing() const { return executing_ > 0; }
  // Destroys every routine and forgets every call.
  void Clear();

 private:
  struct RoutineEntry {
    Routine::HandleType handle;
    const Component* owner = nullptr;
    bool running = false;
    bool stopped = false;  // stopped while running: destroyed when it suspends
  };
  struct Item {
    Runtime::WaitKind kind = Runtime::WaitKind::NextFrame;
    double due = 0;  // on the clock of its kind
    long frame = 0;  // the frame in which it was scheduled
    std::uint64_t seq = 0;
    std::uint64_t routine = 0;  // 0 for a delayed call
    const Component* owner = nullptr;
    HandleId ownerId;
    std::function<void()> fn;
    bool cancelled = false;
    std::int64_t lateness = 0;  // how long it has been due, in microseconds (for ordering)
  };

  bool IsDue(const Item& item) const;
  void Resume(std::uint64_t id);
  void Push(Item item);
  // Takes into `earliest*_` when the item could first be due.
  void NoteDue(const Item& item);
  // Drops a routine that is not running, with its count.
  // Maps made and emptied with every routine and every component that runs one: their nodes
  // live in the block pool.
  template <class Key, class Value>
  using Map = std::unordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                 PoolAllocator<std::pair<const Key, Value>>>;

  Map<std::uint64_t, RoutineEntry>::iterator Forget(Map<std::uint64_t, RoutineEntry>::iterator it);
  static void Count(Map<const Component*, std::size_t>& counts, const Component* owner, bool add);

  const GameTime& time_;
  Map<std::uint64_t, RoutineEntry> routines_;
  std::vector<Item> pending_;
  std::vector<Item> due_;
  // Nothing pending can be due before these moments on the game and the real clock, nor in the
  // next frame unless `nextFrame_` (a frame passes without a look at the pending list).
  double earliestGame_;
  double earliestReal_;
  bool nextFrame_ = false;
  // How many routines and how many delayed calls each owner has, so that stopping a component
  // without any (every component of an unloaded scene) costs one look-up.
  Map<const Component*, std::size_t> routinesOf_;
  Map<const Component*, std::size_t> invokesOf_;
  std::uint64_t nextRoutine_ = 1;
  std::uint64_t nextSeq_ = 1;
  int executing_ = 0;
};

}  // namespace sp
