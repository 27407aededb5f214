#pragma once
// A generation-checked reference to a scene object or component: reads as empty once the target
// was destroyed (or asked to be), so a stale reference never dangles.
//
// T may also be an interface that components implement (a class with virtual functions that is
// not itself a component): the handle then reaches whichever component it was set to through
// that interface, with the same check. Rooms low in the game declare such interfaces, and the
// rooms above implement them, so a call goes up without the lower room knowing the upper one.
#include <compare>
#include <type_traits>

#include "platform/core/Tracked.h"

namespace sp {

template <class T>
class Handle {
 public:
  constexpr Handle() = default;
  Handle(T* target) {
    if (const Tracked* tracked = TrackedOf(target)) id_ = tracked->Id();
  }
  Handle(T& target) : Handle(&target) {}
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

  // The target, or nullptr when it is gone or the handle was never set.
  T* Get() const {
    if constexpr (std::is_base_of_v<Tracked, T>)
      return static_cast<T*>(Tracked::Resolve(id_));
    else
      return dynamic_cast<T*>(Tracked::Resolve(id_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  void Reset() { id_ = {}; }

 private:
  static const Tracked* TrackedOf(T* target) {
    if constexpr (std::is_base_of_v<Tracked, T>)
      return target;
    else
      return target ? dynamic_cast<const Tracked*>(target) : nullptr;
  }

  HandleId id_;
};

}  // namespace sp
