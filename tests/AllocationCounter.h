#pragma once
// Counts heap allocations made through operator new while counting is on, so tests can check
// that a hot path does not allocate. The test binary's operator new reports here.
namespace sp {

class AllocationCounter {
 public:
  // False in sanitizer builds, whose allocator must keep operator new to itself.
  static bool Available();
  static void Start();
  // Stops counting and returns the allocations made since Start().
  static long Stop();
};

}  // namespace sp
