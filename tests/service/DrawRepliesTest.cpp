// The prize draw's "|"-separated replies: what each read takes from them,
// and the bodies it cannot read.
#include <gtest/gtest.h>

#include "service/prize_draw/DrawReplies.h"

namespace brisko {
namespace {

using Kind = DrawPrizes::Kind;

TEST(DrawReplies, UserDetailsNeedField1) {
  EXPECT_EQ(ReadDrawUserDetails("ok|1")->isPrepaid, "1");
  EXPECT_EQ(ReadDrawUserDetails("ok|0|extra\n")->isPrepaid, "0");
  EXPECT_FALSE(ReadDrawUserDetails("ok"));
  EXPECT_FALSE(ReadDrawUserDetails(""));
}

TEST(DrawReplies, NumbersComeFromFields1235) {
  // Fields count from 0: "x" is field 0, "Week 12" field 1, and "unused" field 4, which is
  // skipped. The lists in fields 2, 3 and 5 are split at spaces and stay strings.
  const auto numbers = ReadDrawNumbers("x|Week 12|4 8 15|16 23|unused|1 2 3 42");
  ASSERT_TRUE(numbers);
  EXPECT_EQ(numbers->week, "Week 12");
  EXPECT_EQ(numbers->winning, (std::vector<std::string>{"4", "8", "15"}));
  EXPECT_EQ(numbers->lastWeek, (std::vector<std::string>{"16", "23"}));
  EXPECT_EQ(numbers->current, (std::vector<std::string>{"1", "2", "3", "42"}));
  // An empty field holds no numbers; five fields are too few.
  EXPECT_TRUE(ReadDrawNumbers("x|W|||u|")->current.empty());
  EXPECT_FALSE(ReadDrawNumbers("x|W|1|2|u"));
}

// A body and the outcome it must give. The last two members matter only for a kPrize row, so the
// other rows leave them out.
struct PrizeCase {
  const char* body;
  Kind kind;
  bool large;
  std::optional<bool> pockra;
};

class DrawPrizeBodies : public ::testing::TestWithParam<PrizeCase> {};

TEST_P(DrawPrizeBodies, GiveTheirOutcome) {
  const PrizeCase& c = GetParam();
  const DrawPrizes prizes = ReadDrawPrizes(c.body);
  EXPECT_EQ(prizes.kind, c.kind) << c.body;
  // The other kinds have no figures to compare, and their rows hold only default values for them.
  if (c.kind != Kind::kPrize) return;
  EXPECT_EQ(prizes.largePrize, c.large) << c.body;
  EXPECT_EQ(prizes.pockra, c.pockra) << c.body;
}

// Field 1 chooses the kind: 0 is no prize, 1 a prize, 2 says nothing, and without that field the
// body is unreadable. A prize needs whole 32-bit figures and a field 8 that is present: leaving it
// out makes the prize unreadable, while "maybe" there only leaves pockra empty.
INSTANTIATE_TEST_SUITE_P(
    Bodies, DrawPrizeBodies,
    ::testing::Values(PrizeCase{"x|0", Kind::kNoPrize},
                      // Field 7 below field 6 is a large prize; equal is a normal one.
                      PrizeCase{"x|1|3|500|0|0|10|9|0", Kind::kPrize, true, false},
                      PrizeCase{"x|1|3|500|0|0|10|10|1", Kind::kPrize, false, true},
                      PrizeCase{"x|1|3|500|0|0|10|11|maybe", Kind::kPrize, false, std::nullopt},
                      PrizeCase{"x|1|3|five hundred|0|0|10|9|0", Kind::kUnreadablePrize},
                      PrizeCase{"x|1|3|500|0|0|10|99999999999|0", Kind::kUnreadablePrize},
                      PrizeCase{"x|1|3|500|0|0|10|9", Kind::kUnreadablePrize},
                      PrizeCase{"x", Kind::kUnreadablePrize}, PrizeCase{"x|2|3", Kind::kNothingSaid}));

TEST(DrawReplies, PrizeFiguresAreRead) {
  // Fields 2 to 5 give the four figures in order: 4, 2500, 1 and 750. The line break after field 8
  // does not spoil the prize.
  const DrawPrizes prizes = ReadDrawPrizes("x|1|4|2500|1|750|10|11|0\r\n");
  ASSERT_EQ(prizes.kind, Kind::kPrize);
  EXPECT_EQ(prizes.matched, 4);
  EXPECT_EQ(prizes.amount, 2500);
  EXPECT_EQ(prizes.earlierWaiting, 1);
  EXPECT_EQ(prizes.earlierAmount, 750);
}

// The whole reply is compared as text, less a final line break: "1" has the same numeric value and
// "010" the same start, yet both fail.
TEST(DrawReplies, OnlyZeroOneClaimsSucceed) {
  EXPECT_TRUE(DrawClaimSucceeded("01"));
  EXPECT_TRUE(DrawClaimSucceeded("01\n"));
  EXPECT_FALSE(DrawClaimSucceeded("1"));
  EXPECT_FALSE(DrawClaimSucceeded("010"));
  EXPECT_FALSE(DrawClaimSucceeded(""));
}

TEST(DrawReplies, IntegersAreWholeFieldsOf32Bits) {
  EXPECT_EQ(DrawInteger(" 42 "), 42);
  EXPECT_EQ(DrawInteger("-7"), -7);
  EXPECT_EQ(DrawInteger("+7"), 7);
  EXPECT_EQ(DrawInteger("2147483647"), 2147483647);
  // One above the largest 32-bit value gives no result instead of wrapping to a negative number.
  EXPECT_FALSE(DrawInteger("2147483648"));
  EXPECT_FALSE(DrawInteger("4x"));
  EXPECT_FALSE(DrawInteger(""));
  EXPECT_FALSE(DrawInteger("1.5"));
}

}  // namespace
}  // namespace brisko
