#pragma once
// A standard allocator over the block pool, for the small lists that every scene object keeps
// (its components, its children): they are made and freed with the objects, by the thousand.
#include <cstddef>

#include "platform/core/BlockPool.h"

namespace sp {

template <class T>
class PoolAllocator {
 public:
  using value_type = T;

  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { BlockPool::Release(block, n * sizeof(T)); }

  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace sp
