/*
 * Replaces the global `operator new` and `delete` with `malloc` and `free`, and counts allocations
 * between `Start` and `Stop`. The count covers all threads; releases are not counted.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SP_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SP_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef SP_COUNT_ALLOCATIONS
#define SP_COUNT_ALLOCATIONS 1
#endif

namespace {

std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

}  // namespace

#if SP_COUNT_ALLOCATIONS
// The replaced global allocation functions of the test binary.
void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1);
  // `malloc(0)` may return null, which would look like a failure, so at least one byte is
  // requested.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#endif

namespace sp {

bool AllocationCounter::Available() {
  return SP_COUNT_ALLOCATIONS;
}

void AllocationCounter::Start() {
  // Cleared before counting is switched on, so no new allocation is lost to the reset.
  gAllocations = 0;
  gCounting = true;
}

long AllocationCounter::Stop() {
  gCounting = false;
  return gAllocations.load();
}

}  // namespace sp
