/*
 * Starts and ends runs over HTTP and then checks what was stored. An end that carries a valid hash
 * is scored as a runner run, and one without a hash as an AR run, each with its own best score. A
 * refused end must leave the session open, which several tests prove by ending the same session
 * properly afterwards. The tests run on both database backends.
 */
#include "ServiceFixture.h"

#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "server/storage/Queries.h"

namespace brisko::testing {
namespace {

class Play : public ServiceTest {};
BRISKO_ON_BOTH_BACKENDS(Play);

TEST_P(Play, ARunnerEndRecordsTheScoreOnce) {
  const std::string token = LoginAs("771234567");
  const std::string session = StartPlay(token);
  EXPECT_EQ(session.size(), 32u);
  EXPECT_EQ(EndRun(token, session, 42), 200);
  // Sends a different score, so the 42 found below shows that the first end was kept and not
  // overwritten.
  EXPECT_EQ(EndRun(token, session, 45), 409);
  const auto stored = mService->play().FindPlaySession(session);
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->ended);
  EXPECT_EQ(stored->kind, "runner");
  EXPECT_EQ(stored->score, 42);
  EXPECT_EQ(mService->accounts().FindUserByMobile("771234567")->bestScore, 42);
}

TEST_P(Play, AnArEndWithoutHashNeverReachesTheRunnerBoard) {
  const std::string token = LoginAs("771234567");
  // Started in the past, because a score has to be reachable in the time played.
  const std::string session = StartPlayAgo(token, 30);
  EXPECT_EQ(PostForm("/v2/play/end/" + session, {{"score", "30"}}, token)->status, 200);
  const auto user = mService->accounts().FindUserByMobile("771234567");
  EXPECT_EQ(user->bestScore, 0);
  EXPECT_EQ(user->bestArScore, 30);
  EXPECT_EQ(mService->play().FindPlaySession(session)->kind, "ar");
}

TEST_P(Play, RefusedEndsLeaveTheSessionOpen) {
  const std::string token = LoginAs("771234567");
  const std::string other = LoginAs("761234567");
  const std::string session = StartPlay(token);
  const std::string path = "/v2/play/end/" + session;
  // Valid for this session with score 40, so rows that send it unchanged fail for the one thing
  // their note names.
  const std::string hash40 = EndOfPlayHash(mSettings.signing, session, 40);
  const struct {
    std::string body;
    std::string token;
    int status;
  } cases[] = {
      {"score=41&hash=" + hash40, token, 400},                      // hash of another score
      {"score=40&hash=" + hash40 + "&hash=" + hash40, token, 400},  // duplicated
      {"score=40&hash=", token, 400},                               // empty hash
      {"hash=" + hash40, token, 400},                               // no score
      {"score=forty&hash=" + hash40, token, 400},                   // not a number
      {"score=-40", token, 400},                                    // negative
      {"score=99999999999", token, 400},                            // beyond 32 bits
      {"score=40%27%20OR%201%3D1&hash=" + hash40, token, 400},      // SQL text
      {R"({"score":40})", token, 400},                              // not a form
      {"score=40&hash=" + hash40, other, 403},                      // another player's session
      {"score=40&hash=" + hash40, "", 401},                         // no token
  };
  // All rows aim at the same session. Had one been accepted, the session would be ended and the
  // checks after the loop would fail.
  for (const auto& c : cases) {
    auto reply = Post(path, c.body, c.token);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, c.status) << c.body;
  }
  // The right length for a session id, so it is the lookup that fails and not the form of the id.
  EXPECT_EQ(EndRun(token, std::string(32, 'a'), 40), 404) << "unknown session";
  EXPECT_EQ(EndRun(token, "x'; DELETE FROM users; --", 40), 404);
  EXPECT_FALSE(mService->play().FindPlaySession(session)->ended);
  // Counts over all users, so the other player's score is covered too.
  EXPECT_EQ(Count("users", "best_score > 0"), 0);
  EXPECT_EQ(EndRun(token, session, 40), 200) << "still open after all refusals";
}

TEST_P(Play, ScoresFasterThanTheRunnerCanRunAreRefused) {
  const std::string token = LoginAs("771234567");
  const std::string session = StartPlay(token);
  // A session just started has almost no running time, so the slack is about all it can reach. The
  // extra 1000 below keeps the refusal clear of the moments the test itself takes.
  const std::int64_t reachableNow = mSettings.scoreSlack;
  EXPECT_EQ(EndRun(token, session, reachableNow + 1000), 422);
  EXPECT_FALSE(mService->play().FindPlaySession(session)->ended);
  EXPECT_EQ(EndRun(token, session, reachableNow), 200);
}

TEST_P(Play, ArScoresMustBePlausibleToo) {
  const std::string token = LoginAs("771234567");
  const std::string session = StartPlay(token);
  // 2147483647 still fits 32 bits, so it is read as a number and refused as implausible with 422,
  // not as malformed with 400.
  for (const char* implausible : {"2147483647", "1000"}) {
    EXPECT_EQ(PostForm("/v2/play/end/" + session, {{"score", implausible}}, token)->status, 422) << implausible;
  }
  // Exactly the slack is still accepted, on the session that the two refusals left open.
  EXPECT_EQ(PostForm("/v2/play/end/" + session, {{"score", std::to_string(mSettings.arScoreSlack)}}, token)->status,
            200);
  EXPECT_EQ(mService->accounts().FindUserByMobile("771234567")->bestArScore, mSettings.arScoreSlack);
}

TEST_P(Play, APlayerHasAFewOpenSessionsAtMost) {
  StartService([](ServiceSettings& s) { s.maxOpenSessions = 3; });
  const std::string token = LoginAs("771234567");
  std::vector<std::string> sessions;
  // With a cap of 3, each start beyond the third ends the oldest open session. After 20 starts, 17
  // to 19 are open and 0 to 16 are ended without a score, so 17 below is the oldest one kept.
  for (int i = 0; i < 20; ++i) sessions.push_back(StartPlay(token));
  EXPECT_EQ(Count("play_sessions", "ended_at IS NULL"), 3);
  EXPECT_EQ(EndRun(token, sessions[0], 10), 409) << "ended, unscored, to make room";
  EXPECT_EQ(Count("play_sessions", "score IS NOT NULL"), 0);
  EXPECT_EQ(EndRun(token, sessions[19], 10), 200);
  EXPECT_EQ(EndRun(token, sessions[17], 10), 200);
}

// The trim at each start reads the player's open sessions from an index in
// the order it keeps them, so it costs the cap's rows however many sessions
// the player has: a plan that sorts them reads every one. On PostgreSQL the
// table is empty here, where a whole-table scan would be planned, and such
// a plan, once cached, stays as the table grows.
TEST_P(Play, TheStartTrimsOpenSessionsFromAnIndexWithoutSorting) {
  const bool sqlite = GetParam() == Backend::Sqlite;
  std::string plan;
  mService->database().Writes().RunAndWait([&](Connection& c) {
    // EXPLAIN plans the statement without running it, so the values need no matching rows.
    const SqlParams params{std::int64_t{1}, std::string("someone"), std::int64_t{9}};
    // SQLite gives the plan's text in its fourth column, PostgreSQL in its only one.
    c.Run(std::string(sqlite ? "EXPLAIN QUERY PLAN " : "EXPLAIN ") + std::string(queries::play::kAbandonOldestOpen),
          params, [&](const SqlRow& row) { plan += row.Text(sqlite ? 3 : 0) + "\n"; });
  });
  EXPECT_NE(plan.find("play_sessions_open_in_order"), std::string::npos) << plan;
  // SQLite reports a sort as a temporary B-tree, PostgreSQL as a Sort node.
  EXPECT_EQ(plan.find(sqlite ? "TEMP B-TREE" : "Sort"), std::string::npos) << plan;
  // The line break matters: SQLite's line for a scan through an index goes on after the table's
  // name, so this matches a plain table scan alone.
  EXPECT_EQ(plan.find(sqlite ? "SCAN play_sessions\n" : "Seq Scan"), std::string::npos) << plan;
}

}  // namespace
}  // namespace brisko::testing
