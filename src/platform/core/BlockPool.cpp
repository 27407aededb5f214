#include "platform/core/BlockPool.h"

#include <new>

namespace sp {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kSizes = BlockPool::kLargest / kGrain;
// A new run of blocks of one size takes about this many bytes (at least one block).
constexpr std::size_t kRunBytes = 16 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct Lists {
  FreeBlock* free[kSizes] = {};
};

thread_local Lists lists;

// The list of blocks of `size` (1 to kLargest) bytes rounded up to the grain.
std::size_t SizeClass(std::size_t size) {
  return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* BlockPool::Allocate(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t kind = SizeClass(size);
  FreeBlock*& head = lists.free[kind];
  if (!head) {
    // A run of blocks, threaded onto the list; the run is never given back.
    const std::size_t block = (kind + 1) * kGrain;
    const std::size_t count = kRunBytes / block > 0 ? kRunBytes / block : 1;
    auto* run = static_cast<unsigned char*>(::operator new(block* count));
    for (std::size_t i = count; i-- > 0;) {
      auto* free = reinterpret_cast<FreeBlock*>(run + i * block);
      free->next = head;
      head = free;
    }
  }
  FreeBlock* taken = head;
  head = taken->next;
  return taken;
}

void BlockPool::Release(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!kPooled || size == 0 || size > kLargest) return ::operator delete(block);
  FreeBlock*& head = lists.free[SizeClass(size)];
  auto* free = static_cast<FreeBlock*>(block);
  free->next = head;
  head = free;
}

}  // namespace sp
