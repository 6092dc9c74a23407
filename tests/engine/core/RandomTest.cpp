/*
 * Checks the random generator's ranges and seeding. Integer ranges leave out their upper end,
 * float ranges may include it, and the same seed repeats the same sequence. The generator's state
 * is shared by all calls, so tests that draw many values seed it first, which also makes their
 * results repeatable.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>

#include "engine/core/Random.h"

namespace brisko {
namespace {

struct IntRange {
  int min, max;
};
// Test names print as the case's name, not its bytes.
inline void PrintTo(const IntRange& r, std::ostream* os) { *os << "[" << r.min << ", " << r.max << ")"; }


class RandomIntTest : public ::testing::TestWithParam<IntRange> {};

// The widest range listed has 15 values, so 20000 draws give each about 1333 hits, and missing an
// end by chance is out of the question.
TEST_P(RandomIntTest, IntegersStayInTheHalfOpenRangeAndReachBothEnds) {
  const auto [min, max] = GetParam();
  Random::InitState(7);
  bool sawMin = false, sawLast = false;
  for (int i = 0; i < 20000; ++i) {
    const int v = Random::Range(min, max);
    ASSERT_GE(v, min);
    ASSERT_LT(v, max);
    sawMin |= v == min;
    sawLast |= v == max - 1;
  }
  EXPECT_TRUE(sawMin);
  EXPECT_TRUE(sawLast);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntTest,
                         ::testing::Values(IntRange{0, 2}, IntRange{0, 12}, IntRange{3, 18}, IntRange{-5, 5},
                                           IntRange{0, 8}, IntRange{INT_MIN, INT_MIN + 3},
                                           IntRange{INT_MAX - 3, INT_MAX}));

// A range with no room gives its first argument, even when reversed: (5, 2) gives 5.
TEST(RandomTest, DegenerateRangesGiveTheirMinimum) {
  EXPECT_EQ(Random::Range(0, 1), 0);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, FullIntegerRangeDoesNotOverflowAndSpreadsOverAllOfIt) {
  // Eight equal slices of [INT_MIN, INT_MAX): each gets about an eighth.
  Random::InitState(5);
  int perSlice[8] = {};
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    const int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    // Widened to 64 bits because the distance from INT_MIN can exceed an int. Shifting by 29 cuts
    // the 2^32 span into eight: INT_MIN falls in slice 0, 0 in slice 4 and INT_MAX - 1 in slice 7.
    ++perSlice[(static_cast<std::int64_t>(v) - INT_MIN) >> 29];
  }
  for (int slice = 0; slice < 8; ++slice) {
    // The even share is 4000 / 8 = 500, so a slice must hold more than 375 and fewer than 625.
    EXPECT_GT(perSlice[slice], kDraws / 8 * 3 / 4) << "slice " << slice;
    EXPECT_LT(perSlice[slice], kDraws / 8 * 5 / 4) << "slice " << slice;
  }
}

TEST(RandomTest, FloatsStayInTheClosedRange) {
  Random::InitState(3);
  for (int i = 0; i < 20000; ++i) {
    const float v = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
  }
}

TEST(RandomTest, SameSeedSameSequence) {
  Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 1000));
  Random::InitState(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);
  Random::InitState(43);
  std::vector<int> other;
  for (int i = 0; i < 50; ++i) other.push_back(Random::Range(0, 1000));
  EXPECT_NE(first, other);
}

}  // namespace
}  // namespace brisko
