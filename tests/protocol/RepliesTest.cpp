/*
 * Checks how JSON replies become records and back. ReadReply gives a result that tests false on
 * failure and then carries an error text; otherwise it holds the record, in which absent members
 * keep their empty values. WriteReply makes the JSON that ReadReply must turn back into the same
 * values.
 */
#include <gtest/gtest.h>

#include "protocol/Replies.h"

namespace brisko {
namespace {

// A member that is null counts as missing: name stays an empty string and the rest of the reply is
// still read.
TEST(Replies, MissingMembersStayEmptyAndUnknownOnesAreIgnored) {
  const auto read = ReadReply<FromJsonOBtoken>(R"({"token":"t","extra":[1,2],"name":null})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read.record->token, "t");
  EXPECT_EQ(read.record->name, "");
  EXPECT_EQ(read.record->_id, "");
}

TEST(Replies, NestedRecordsAndArraysAreRead) {
  const auto read = ReadReply<FromJsonOBDailyLeaderBoard>(
      R"({"dailyLeaderBoard":[{"user":{"name":"Ann","location":"Colombo 07"},"time":"10:00:01"},{}],
          "challenge":{"type":"run","rewardType":"data","amount":1500,"date":"2024-05-01"},"count":45})");
  ASSERT_TRUE(read) << read.error;
  ASSERT_EQ(read.record->dailyLeaderBoard.size(), 2u);
  EXPECT_EQ(read.record->dailyLeaderBoard[0].user.location, "Colombo 07");
  EXPECT_EQ(read.record->dailyLeaderBoard[1].time, "");
  EXPECT_EQ(read.record->challenge.amount, 1500);
  EXPECT_EQ(read.record->count, 45);
}

TEST(Replies, UnreadableBodiesAreReportedNotThrown) {
  for (const char* body :
       {"", "not json", "[1,2]", "\"text\"", R"({"play_session":5})", R"({"play_session":"x"} trailing)"}) {
    const auto read = ReadReply<FromJsonOBStart>(body);
    EXPECT_FALSE(read) << body;
    EXPECT_FALSE(read.error.empty()) << body;
  }
  // 4294967296 is 2 to the power 32: cut to 32 bits it would read as 0, so it must be refused
  // rather than wrapped. 4.5 is refused rather than rounded.
  EXPECT_FALSE(ReadReply<RateLimitCheck>(R"({"status":4294967296})"));
  EXPECT_FALSE(ReadReply<RateLimitCheck>(R"({"status":4.5})"));
  EXPECT_FALSE(ReadReply<FromJsonOBLeaderBoard>(R"({"leaderboard":{"score":1}})"));
}

TEST(Replies, WrittenRecordsReadBackTheSame) {
  FromJsonOBLeaderBoard board;
  board.leaderboard.push_back({{"Ann", "Kandy"}, 900});
  board.currentScore = 12;
  board.currentRank = 40;
  const auto read = ReadReply<FromJsonOBLeaderBoard>(WriteReply(board));
  ASSERT_TRUE(read);
  EXPECT_EQ(read.record->leaderboard[0].user.name, "Ann");
  EXPECT_EQ(read.record->leaderboard[0].score, 900);
  EXPECT_EQ(read.record->currentRank, 40);

  // 50, 10 and 100 differ, so a member written under another's name would show: restrict has to
  // come back as 10.
  const auto daily = ReadReply<FromJsonOBDaily>(WriteReply(FromJsonOBDaily{{"id", "coins", 50, 10, 100, "data"}, true}));
  ASSERT_TRUE(daily);
  EXPECT_EQ(daily.record->challenge.restrict, 10);
  EXPECT_TRUE(daily.record->price);
}

}  // namespace
}  // namespace brisko
