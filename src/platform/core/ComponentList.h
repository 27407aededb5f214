#pragma once
// A list of components kept in creation order, for the runtime's per-frame passes: the passes
// visit only the components that are awake, enabled and shown, so the objects of hidden groups
// cost nothing per frame. A pass may run while hooks add and remove entries; `Changes()` tells it
// when to find its place again. Runtime-internal.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sp {

template <class T>
class ComponentList {
 public:
  // Adds a component that is not in the list yet, in its creation-order place.
  void Add(T& component) {
    const std::uint64_t order = component.CreationOrder();
    // Components are mostly shown in the order they were made, so the end is the usual place.
    if (items_.empty() || items_.back()->CreationOrder() < order) {
      ++changes_;
      items_.push_back(&component);
      return;
    }
    auto at = std::lower_bound(items_.begin(), items_.end(), order, Before);
    if (at != items_.end() && *at == &component) return;
    ++changes_;
    items_.insert(at, &component);
  }

  // Removes the component if it is in the list.
  void Remove(T& component) {
    auto at = std::lower_bound(items_.begin(), items_.end(), component.CreationOrder(), Before);
    if (at == items_.end() || *at != &component) return;
    ++changes_;
    items_.erase(at);
  }

  void Clear() {
    ++changes_;
    items_.clear();
  }

  const std::vector<T*>& Items() const { return items_; }
  // Counts every change, so that a pass notices that a hook changed the list.
  std::uint64_t Changes() const { return changes_; }
  // The index of the first entry created after the component with that creation number.
  std::size_t After(std::uint64_t order) const {
    auto at = std::upper_bound(items_.begin(), items_.end(), order,
                               [](std::uint64_t o, const T* c) { return o < c->CreationOrder(); });
    return static_cast<std::size_t>(at - items_.begin());
  }

 private:
  static bool Before(const T* c, std::uint64_t order) { return c->CreationOrder() < order; }

  std::vector<T*> items_;
  std::uint64_t changes_ = 0;
};

}  // namespace sp
