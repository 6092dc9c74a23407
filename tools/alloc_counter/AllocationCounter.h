#pragma once

#include <cstdint>

namespace brisko {

// Counts heap allocations made by this process (operator new in all its
// forms, and malloc/calloc/realloc). Linking this library into a program
// replaces the global allocation functions with counting ones; meant for
// benchmarks and the tests that check them, not for the game.
[[nodiscard]] std::uint64_t AllocationCount();

// Allocations made while it lives.
class AllocationScope {
 public:
  AllocationScope() : mStart(AllocationCount()) {}
  [[nodiscard]] std::uint64_t count() const { return AllocationCount() - mStart; }

 private:
  std::uint64_t mStart;
};

}  // namespace brisko
