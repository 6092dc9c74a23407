#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tools/alloc_counter/AllocationCounter.h"

namespace brisko {
namespace {

TEST(AllocationCounterTest, CountsEveryKindOfHeapAllocation) {
  // Each allocation is seen through a volatile, so that no compiler drops a
  // new and its delete as unused (clang does). It is only ever written.
  [[maybe_unused]] static const void* volatile seen;
  {
    AllocationScope scope;
    auto p = std::make_unique<int>(3);
    seen = p.get();
    EXPECT_EQ(scope.count(), 1u);
  }
  {
    AllocationScope scope;
    std::vector<int> v;
    v.reserve(100);
    seen = v.data();
    std::string s(200, 'x');
    seen = s.data();
    EXPECT_EQ(scope.count(), 2u);
  }
  {
    AllocationScope scope;
    static void* volatile raw;
    raw = std::malloc(64);
    std::free(raw);
    EXPECT_EQ(scope.count(), 1u);
  }
}

TEST(AllocationCounterTest, WorkOnTheStackCountsNothing) {
  AllocationScope scope;
  int sum = 0;
  std::array<int, 64> values{};
  for (int& v : values) sum += ++v;
  std::string small = "short";  // fits the small-string buffer
  EXPECT_EQ(sum, 64);
  EXPECT_EQ(scope.count(), 0u);
}

}  // namespace
}  // namespace brisko
