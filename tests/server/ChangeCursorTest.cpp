/*
 * Feeds numbers to the cursor with times of its own choosing, and checks that it stops below a gap
 * until that fills or three seconds pass.
 */
#include <gtest/gtest.h>

#include "server/leaderboard/ChangeCursor.h"

namespace brisko {
namespace {

using namespace std::chrono_literals;

TEST(ChangeCursor, WaitsBelowAGapUntilItFillsOrItsGraceRunsOut) {
  const auto start = ChangeCursor::Clock::now();
  ChangeCursor cursor(10, 3s);
  for (std::int64_t seq : {11, 12, 14, 15}) cursor.Saw(seq);
  cursor.Settle(start);
  EXPECT_EQ(cursor.From(), 12) << "13 may still commit";
  cursor.Saw(13);
  cursor.Settle(start + 1s);
  EXPECT_EQ(cursor.From(), 15);

  cursor.Saw(17);
  cursor.Settle(start + 2s);
  EXPECT_EQ(cursor.From(), 15);
  cursor.Settle(start + 4s);
  EXPECT_EQ(cursor.From(), 15) << "the grace counts from when the gap was seen";
  // The gap at 16 was first seen at start + 2s, so its grace ends at start + 5s.
  cursor.Settle(start + 5s + 1ms);
  EXPECT_EQ(cursor.From(), 17) << "16 rolled back";
  cursor.Saw(9);
  cursor.Saw(16);
  cursor.Settle(start + 6s);
  EXPECT_EQ(cursor.From(), 17) << "numbers already settled change nothing";
}

}  // namespace
}  // namespace brisko
