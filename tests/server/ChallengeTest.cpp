/*
 * Plays through the daily challenge: serving it, completing it, giving its gifts and listing who
 * completed it. Challenges are written straight into the store, while players log in, start
 * sessions and claim over HTTP, so a status code can be compared with the rows it left. A claim
 * needs a running session of the same player and a digest over session and score, and its outcome
 * depends on the goal, the time played and the gifts left.
 */
#include "ServiceFixture.h"

#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "server/accounts/OperatorCalendar.h"
#include "server/storage/Clock.h"

namespace brisko::testing {
namespace {

class Challenge : public ServiceTest {
 protected:
  // A daysBack of 0 is today and 1 is yesterday, in the service's time zone. The id is built from
  // day and type, "c0coins" for example, so one test cannot add the same pair twice.
  std::string AddChallenge(int daysBack, const std::string& type, std::int64_t goal, std::int64_t gifts) {
    const OperatorCalendar calendar(mSettings.timeZone);
    const ChallengeRecord c{"c" + std::to_string(daysBack) + type,
                            calendar.Day(NowMicros(), daysBack),
                            type,
                            goal,
                            gifts,
                            gifts,
                            500,
                            "data"};
    mService->database().Writes().RunAndWait([&](Connection& conn) { ChallengeStore::AddChallenge(conn, c, 0); });
    return c.id;
  }

  // Sends a correctly signed claim and gives the HTTP status, or 0 when there was no reply, so a
  // lost connection shows up as a failed comparison and not a crash.
  int ReachGoal(const std::string& token, const std::string& session, const std::string& challenge, std::int64_t score) {
    auto reply = PostForm("/v2/challenge/goal",
                          {{"play_session", session},
                           {"challenge_id", challenge},
                           {"session_score", std::to_string(score)},
                           {"session_id", ChallengeGoalDigest(mSettings.signing, session, score)}},
                          token);
    return reply ? reply->status : 0;
  }

  // The argument is the rest of the URL, day and query together, as in "1?skip=20". A body that
  // cannot be read becomes an empty board, which the callers' checks then catch.
  FromJsonOBDailyLeaderBoard Daily(const std::string& token, const std::string& dayAndSkip) {
    auto reply = Get("/v2/challenge/dailyleaderboard/" + dayAndSkip, token);
    EXPECT_EQ(reply->status, 200) << dayAndSkip;
    return ReadReply<FromJsonOBDailyLeaderBoard>(reply->body).record.value_or(FromJsonOBDailyLeaderBoard{});
  }
};
BRISKO_ON_BOTH_BACKENDS(Challenge);

TEST_P(Challenge, TodaysChallengeIsServed) {
  const std::string token = LoginAs("771234567");
  EXPECT_EQ(Get("/v2/challenge", token)->status, 404);
  const std::string id = AddChallenge(0, "coins", 25, 3);
  // Yesterday's challenge is there to show that the day is chosen by date and not by which was
  // added last.
  AddChallenge(1, "run", 99, 1);
  auto reply = Get("/v2/challenge", token);
  ASSERT_EQ(reply->status, 200);
  const auto daily = ReadReply<FromJsonOBDaily>(reply->body);
  ASSERT_TRUE(daily);
  EXPECT_EQ(daily.record->challenge._id, id);
  EXPECT_EQ(daily.record->challenge.type, "coins");
  EXPECT_EQ(daily.record->challenge.goal, 25);
  EXPECT_EQ(daily.record->challenge.restrict, 3);
  EXPECT_EQ(daily.record->challenge.amount, 500);
  EXPECT_TRUE(daily.record->price);
}

// There is one gift for two players. Ann completes first and gets it (201); Bob's completion still
// counts but brings nothing (204).
TEST_P(Challenge, GiftsGoWhileTheyLastThenNoGifts) {
  const std::string id = AddChallenge(0, "run", 20, 1);
  const std::string ann = LoginAs("771111111", "Ann1");
  const std::string bob = LoginAs("772222222", "Bob2");
  const std::string annSession = StartPlay(ann);
  // 20 does not beat a goal of 20. The refusal uses nothing up: the same session succeeds with 21
  // on the next line.
  EXPECT_EQ(ReachGoal(ann, annSession, id, 20), 400) << "a run goal must be beaten";
  EXPECT_EQ(ReachGoal(ann, annSession, id, 21), 201);
  // A new session and a better score do not help, because the limit is per player and challenge.
  EXPECT_EQ(ReachGoal(ann, StartPlay(ann), id, 30), 409) << "one completion per player";
  EXPECT_EQ(ReachGoal(bob, StartPlay(bob), id, 25), 204);
  EXPECT_EQ(Count("challenge_completions"), 2);
  EXPECT_EQ(Count("data_grants"), 1);
  EXPECT_EQ(Count("challenges", "gifts_left = 0"), 1);
  EXPECT_FALSE(ReadReply<FromJsonOBDaily>(Get("/v2/challenge", bob)->body).record->price);
}

// Completion, gift count and grant belong to one write. When the grant throws, all of it is undone
// and the exception reaches the caller through RunAndWait.
TEST_P(Challenge, AGrantThatFailsKeepsNeitherCompletionNorGift) {
  struct FailingGateway final : DataBundleGateway {
    void Grant(Connection&, const DataGrant&) override { throw std::runtime_error("provisioning is down"); }
  } failing;
  const std::string id = AddChallenge(0, "coins", 5, 1);
  const std::string ann = LoginAs("771111111");
  ChallengeStore::GoalInput in;
  // Started a minute ago, so ten coins are plausible and the failing gateway is the one thing left
  // to stop the claim.
  in.sessionId = StartPlayAgo(ann, 60);
  in.userId = mService->accounts().FindUserByMobile("771111111")->id;
  in.challengeId = id;
  in.score = 10;
  in.now = NowMicros();
  in.today = OperatorCalendar(mSettings.timeZone).Day(in.now);
  EXPECT_THROW(mService->database().Writes().RunAndWait(
                   [&](Connection& c) { ChallengeStore::CompleteChallenge(c, in, failing); }),
               std::runtime_error);
  EXPECT_EQ(Count("challenge_completions"), 0);
  EXPECT_EQ(Count("challenges", "gifts_left = 1"), 1);
  // The service's own ledger then grants it.
  EXPECT_EQ(ReachGoal(ann, in.sessionId, id, 10), 201);
  EXPECT_EQ(Count("data_grants", "megabytes = 500 AND mobile = '771111111'"), 1);
}

TEST_P(Challenge, ACoinGoalNeedsTheTimeToCollectTheCoins) {
  // 500 coins at the fastest rate take a second.
  const std::string id = AddChallenge(0, "coins", static_cast<std::int64_t>(mSettings.maxCoinsPerSecond), 5);
  const std::string ann = LoginAs("771111111");
  // The score sent is 0 in both claims, so the time since the start is what decides between 422
  // and 201.
  EXPECT_EQ(ReachGoal(ann, StartPlay(ann), id, 0), 422) << "claimed right after the start";
  EXPECT_EQ(Count("challenge_completions"), 0);
  EXPECT_EQ(ReachGoal(ann, StartPlayAgo(ann, 2), id, 0), 201);
}

// One valid session meets a different obstacle in each claim, and the counts at the end show that
// none of them left a row.
TEST_P(Challenge, RefusedGoalsRecordNothing) {
  const std::string today = AddChallenge(0, "coins", 5, 5);
  const std::string yesterday = AddChallenge(1, "coins", 5, 5);
  const std::string ann = LoginAs("771111111");
  const std::string bob = LoginAs("772222222");
  const std::string session = StartPlayAgo(ann, 1);
  EXPECT_EQ(ReachGoal(ann, session, yesterday, 10), 409) << "not today's";
  EXPECT_EQ(ReachGoal(ann, session, "nope", 10), 404);
  EXPECT_EQ(ReachGoal(ann, session, "'; DROP TABLE challenges; --", 10), 404);
  EXPECT_EQ(ReachGoal(bob, session, today, 10), 403) << "another player's session";
  EXPECT_EQ(ReachGoal(ann, std::string(32, 'b'), today, 10), 404);
  EXPECT_EQ(ReachGoal(ann, session, today, 100000), 422) << "implausible";
  // The digest is made for a score of 11 but sent with 10, as when a score is changed after
  // signing.
  auto forged = PostForm("/v2/challenge/goal",
                         {{"play_session", session},
                          {"challenge_id", today},
                          {"session_score", "10"},
                          {"session_id", ChallengeGoalDigest(mSettings.signing, session, 11)}},
                         ann);
  EXPECT_EQ(forged->status, 400);
  EXPECT_EQ(Post("/v2/challenge/goal", "play_session=" + session, ann)->status, 400);
  // Ending the session comes last, because the claims above need it to be still running.
  EXPECT_EQ(EndRun(ann, session, 10), 200);
  EXPECT_EQ(ReachGoal(ann, session, today, 10), 409) << "the session has ended";
  EXPECT_EQ(Count("challenge_completions"), 0);
  EXPECT_EQ(Count("data_grants"), 0);
}

// Twenty-three players complete in the order of their numbers, 770000010 to 770000032, so a place
// on the board tells which player should stand there.
TEST_P(Challenge, DailyBoardPagesCompletionsInOrder) {
  const std::string id = AddChallenge(0, "coins", 1, 2);
  std::string token;
  for (int i = 0; i < 23; ++i) {
    token = LoginAs("7700000" + std::to_string(10 + i));
    // Two gifts for 23 players: the first two get 201, the others 204, and all of them belong on
    // the board.
    EXPECT_EQ(ReachGoal(token, StartPlayAgo(token, 1), id, 5), i < 2 ? 201 : 204);
  }
  const auto first = Daily(token, "1?skip=0");
  EXPECT_EQ(first.count, 23);
  // A page holds 20 entries while count gives the full 23, so skipping 20 leaves 3.
  ASSERT_EQ(first.dailyLeaderBoard.size(), 20u);
  EXPECT_EQ(first.dailyLeaderBoard[0].user.name, "77*****10") << "numbers are masked on the board";
  EXPECT_EQ(first.dailyLeaderBoard[0].time.size(), 8u);
  EXPECT_EQ(first.challenge.type, "coins");
  EXPECT_EQ(first.challenge.amount, 500);
  EXPECT_FALSE(first.challenge.date.empty());
  const auto second = Daily(token, "1?skip=20");
  ASSERT_EQ(second.dailyLeaderBoard.size(), 3u);
  // The 23rd completion, the number ending in 32, is at index 2 of the second page.
  EXPECT_EQ(second.dailyLeaderBoard[2].user.name, "77*****32");

  SetBlockedElsewhere("770000010", true);
  const auto withoutBlocked = Daily(token, "1?skip=0");
  EXPECT_EQ(withoutBlocked.count, 22) << "a blocked player leaves the board";
  // The others move up by one, so the board opens with the second player's number.
  EXPECT_EQ(withoutBlocked.dailyLeaderBoard[0].user.name, "77*****11");

  // Day 1 is today. A day in range without a challenge is an empty board with status 200, not an
  // error.
  const auto dayBefore = Daily(token, "3?skip=0");
  EXPECT_EQ(dayBefore.challenge.date, "");
  EXPECT_EQ(dayBefore.count, 0);
  // Days outside 1 to 3, a negative or non-numeric skip, a repeated skip and a day that is no
  // number are refused, not corrected.
  for (const char* bad : {"0?skip=0", "4?skip=0", "1?skip=-1", "1?skip=x", "1?skip=1&skip=2", "x"}) {
    EXPECT_EQ(Get(std::string("/v2/challenge/dailyleaderboard/") + bad, token)->status, 400) << bad;
  }
}

}  // namespace
}  // namespace brisko::testing
