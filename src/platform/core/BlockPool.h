#pragma once
// The memory of scene objects, components and routines. A scene build makes thousands of them
// and its unload frees them all at once; the general allocator spends far longer sorting those
// blocks back into its bins than the game spends using them. The pool keeps freed blocks in one
// list per size (multiples of 16 bytes up to kLargest) and hands them out again, so the next
// scene's objects take the last scene's memory at the cost of a list push and pop. The memory
// of a size stays with the pool once used. Each thread has its own lists.
//
// Under AddressSanitizer every block comes from the general allocator, so that a use of a
// freed object is still caught.
#include <cstddef>

namespace sp {

class BlockPool {
 public:
  // The largest block the pool keeps; a larger one comes from the general allocator.
  static constexpr std::size_t kLargest = 2048;

  // A block of at least `size` bytes, aligned to 16.
  static void* Allocate(std::size_t size);
  // Takes back a block that Allocate gave for the same `size`.
  static void Release(void* block, std::size_t size) noexcept;
};

}  // namespace sp
