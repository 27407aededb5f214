#pragma once
// A generation-checked reference to a scene object or component: reads as empty once the target
// was destroyed (or asked to be), so a stale reference never dangles.
#include <compare>

#include "platform/core/Tracked.h"

namespace sp {

template <class T>
class Handle {
 public:
  constexpr Handle() = default;
  Handle(T* target) : id_(target ? static_cast<const Tracked*>(target)->Id() : HandleId{}) {}
  Handle(T& target) : Handle(&target) {}
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

  // The target, or nullptr when it is gone or the handle was never set.
  T* Get() const { return static_cast<T*>(Tracked::Resolve(id_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  void Reset() { id_ = {}; }

 private:
  HandleId id_;
};

}  // namespace sp
