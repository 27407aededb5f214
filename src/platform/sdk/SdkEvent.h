#pragma once
// One event of an SDK object (an ad loaded or closed, a push message received): a list of
// listeners called in the order they subscribed. The SDKs raise their events on the game's main
// loop.
#include <functional>
#include <utility>
#include <vector>

namespace sp {

template <class... Args>
class SdkEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void Subscribe(Listener listener) { listeners_.push_back(std::move(listener)); }
  void Clear() { listeners_.clear(); }
  bool HasListeners() const { return !listeners_.empty(); }

  // Calls every listener. A listener that subscribes or clears during the call changes only
  // later raises.
  void Raise(Args... args) const {
    std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace sp
