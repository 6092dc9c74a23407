#include <gtest/gtest.h>

#include "protocol/DrawReplies.h"

namespace brisko {
namespace {

TEST(DrawReplies, FieldsAndNumbers) {
  EXPECT_EQ(ReadDrawUserDetails("OK|1")->prepaid, "1");
  EXPECT_FALSE(ReadDrawUserDetails("OK"));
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
  EXPECT_FALSE(IsDrawClaimSuccess("01\n"));
}

}  // namespace
}  // namespace brisko
