/*
 * Checks the reading and writing of draw replies, which are texts split by "|". Fixed bodies pin
 * down the layout first, then written replies are read back. A details or numbers reply with too
 * few fields gives no value, while a prize reply always gives a result whose kind tells whether it
 * could be used.
 */
#include <gtest/gtest.h>

#include "protocol/DrawReplies.h"

namespace brisko {
namespace {

TEST(DrawReplies, FieldsAndNumbers) {
  EXPECT_EQ(ReadDrawUserDetails("OK|1")->prepaid, "1");
  EXPECT_FALSE(ReadDrawUserDetails("OK"));
  // The fields after OK are the week, the winning numbers, last week's, one that is not looked at
  // here, and the current ones. Numbers are split at spaces and stay texts.
  const auto numbers = ReadDrawNumbers("OK|Week 12|3 14 15|9 26|x|5 35 8");
  ASSERT_TRUE(numbers);
  EXPECT_EQ(numbers->week, "Week 12");
  EXPECT_EQ(numbers->winning, (std::vector<std::string>{"3", "14", "15"}));
  EXPECT_EQ(numbers->lastWeek, (std::vector<std::string>{"9", "26"}));
  EXPECT_EQ(numbers->current, (std::vector<std::string>{"5", "35", "8"}));
  EXPECT_FALSE(ReadDrawNumbers("OK|Week 12|3|9|x"));
}

TEST(DrawReplies, PrizesByTheirFields) {
  using Kind = DrawPrizes::Kind;
  // Counting from 0 at "OK", field 2 is the match count, 3 the amount, 4 and 5 the earlier prizes
  // and their worth, and 8 the mobile money flag. With 10 in field 6 and 9 in field 7 the prize is
  // large.
  const struct {
    const char* body;
    Kind kind;
    bool large;
    bool mobileMoney;
  } cases[] = {
      {"OK|0", Kind::NoPrize, false, false},
      {"OK|1|3|500|0|0|10|10|0", Kind::Prize, false, false},  // field 7 equal to 6: a normal prize
      {"OK|1|3|500|2|900|10|9|1", Kind::Prize, true, true},
      {"OK|1|3|5x0|0|0|10|10|0", Kind::Unreadable, false, false},
      {"OK|1|3|500", Kind::Unreadable, false, false},
      {"OK|2", Kind::Other, false, false},
      {"", Kind::Other, false, false},
  };
  for (const auto& c : cases) {
    const DrawPrizes prizes = ReadDrawPrizes(c.body);
    EXPECT_EQ(prizes.kind, c.kind) << c.body;
    EXPECT_EQ(prizes.large, c.large) << c.body;
    EXPECT_EQ(prizes.mobileMoney, c.mobileMoney) << c.body;
  }
  const DrawPrizes won = ReadDrawPrizes("OK|1|3|500|2|900|10|9|1");
  EXPECT_EQ(won.matched, 3);
  EXPECT_EQ(won.amount, 500);
  EXPECT_EQ(won.earlierPrizes, 2);
  EXPECT_EQ(won.earlierWorth, 900);
  EXPECT_TRUE(IsDrawClaimSuccess("01"));
  EXPECT_FALSE(IsDrawClaimSuccess("1"));
  // The whole body must match; even a trailing line break makes it no success.
  EXPECT_FALSE(IsDrawClaimSuccess("01\n"));
}

TEST(DrawReplies, WhatTheServiceWritesReadsBack) {
  EXPECT_EQ(ReadDrawUserDetails(WriteDrawUserDetails(true))->prepaid, "1");
  EXPECT_EQ(ReadDrawUserDetails(WriteDrawUserDetails(false))->prepaid, "0");
  const DrawNumbers written{"Week 3", {"1", "2"}, {}, {"7", "8", "9"}};
  const auto numbers = ReadDrawNumbers(WriteDrawNumbers(written));
  ASSERT_TRUE(numbers);
  EXPECT_EQ(numbers->week, written.week);
  EXPECT_EQ(numbers->winning, written.winning);
  // An empty list must come back empty, not as a list with one empty text.
  EXPECT_TRUE(numbers->lastWeek.empty());
  EXPECT_EQ(numbers->current, written.current);

  // Owed above the limit is a large prize; at the limit a normal one.
  for (const std::int64_t owed : {5000, 5001}) {
    const DrawPrizes prizes = ReadDrawPrizes(WriteDrawPrizes({true, 4, 4000, 1, 1000, owed, 5000, true}));
    ASSERT_EQ(prizes.kind, DrawPrizes::Kind::Prize);
    EXPECT_EQ(prizes.large, owed > 5000);
    EXPECT_EQ(prizes.matched, 4);
    EXPECT_EQ(prizes.earlierWorth, 1000);
    EXPECT_TRUE(prizes.mobileMoney);
  }
  EXPECT_EQ(ReadDrawPrizes(WriteDrawPrizes({})).kind, DrawPrizes::Kind::NoPrize);
  // 2 to the power 40 is capped at the largest 32-bit value; cutting it down to its low 32 bits
  // would give 0.
  EXPECT_EQ(ReadDrawPrizes(WriteDrawPrizes({true, 1, std::int64_t{1} << 40})).amount, 2147483647) << "32 bits at most";
  EXPECT_TRUE(IsDrawClaimSuccess(kDrawClaimSuccess));
  EXPECT_FALSE(IsDrawClaimSuccess(WriteDrawRefusal("no prize")));
}

}  // namespace
}  // namespace brisko
