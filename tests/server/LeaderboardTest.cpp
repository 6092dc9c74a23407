/*
 * Plays scored runs through the service and checks the leaderboard it returns: order, ties, list
 * length, ranks, masked names and blocking. Players log in, pass a StartPlay session to EndRun
 * with a score, then read the board with a token, because the score and rank in a reply belong to
 * the player who asks. Two tests poll through BoardOnceItShows until the expected state appears,
 * while the others read straight after an end to show that no wait is needed.
 */
#include "ServiceFixture.h"

#include <chrono>
#include <thread>

#include "protocol/Replies.h"

namespace brisko::testing {
namespace {

class Leaderboard : public ServiceTest {
 protected:
  // The board is served from a cache refreshed every few milliseconds here.
  FromJsonOBLeaderBoard BoardOnceItShows(const std::string& token, std::size_t entries, int rank) {
    // Polls up to 200 times, 20 ms apart, so about 4 seconds plus request time. On a timeout the
    // last board read is returned, and the caller's own checks then show what differed.
    FromJsonOBLeaderBoard board;
    for (int i = 0; i < 200; ++i) {
      auto reply = Get("/v2/play/leaderboard", token);
      if (reply && reply->status == 200) {
        // A reply that can't be parsed keeps the board from the previous round.
        board = ReadReply<FromJsonOBLeaderBoard>(reply->body).record.value_or(board);
        // Size and rank must both match, since a board of the right length may still carry an
        // older rank.
        if (board.leaderboard.size() >= entries && board.currentRank == rank) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return board;
  }
};
BRISKO_ON_BOTH_BACKENDS(Leaderboard);

TEST_P(Leaderboard, BestScoresFirstAndTiesToWhoeverReachedThemFirst) {
  const std::string ann = LoginAs("771111111", "Ann1");
  const std::string bob = LoginAs("772222222", "Bob2");
  const std::string cid = LoginAs("773333333", "Cid3");
  const std::string dee = LoginAs("774444444", "Dee4");
  // Bob reaches 30 before Ann does, so Bob must be listed above Ann although their best scores are
  // equal.
  EXPECT_EQ(EndRun(bob, StartPlay(bob), 30), 200);
  EXPECT_EQ(EndRun(ann, StartPlay(ann), 30), 200);
  EXPECT_EQ(EndRun(cid, StartPlay(cid), 45), 200);
  EXPECT_EQ(EndRun(ann, StartPlay(ann), 10), 200) << "a worse run keeps the best";
  EXPECT_EQ(EndRun(bob, StartPlay(bob), 30), 200) << "an equal run keeps the time the best was reached";
  // Dee comes last, so a board that lists Dee was read after Bob's equal run.
  EXPECT_EQ(EndRun(dee, StartPlay(dee), 5), 200);

  // The expected order is Cid 45, Bob 30, Ann 30, Dee 5, which puts Ann, who asks, at rank 3 of 4.
  const auto board = BoardOnceItShows(ann, 4, 3);
  ASSERT_EQ(board.leaderboard.size(), 4u);
  EXPECT_EQ(board.leaderboard[0].user.name, "Cid3");
  EXPECT_EQ(board.leaderboard[1].user.name, "Bob2");
  EXPECT_EQ(board.leaderboard[2].user.name, "Ann1");
  EXPECT_EQ(board.leaderboard[2].score, 30);
  EXPECT_EQ(board.leaderboard[3].user.name, "Dee4");
  EXPECT_EQ(board.currentScore, 30);
  EXPECT_EQ(board.currentRank, 3);
}

TEST_P(Leaderboard, OnlyTheTopNAreListedButEveryoneHasARank) {
  StartService([](ServiceSettings& s) { s.leaderboardSize = 2; });
  std::string last;
  // The scores are 40, 39, 38 and 37, so the last player ranks fourth and falls outside the list
  // of two.
  for (int i = 0; i < 4; ++i) {
    last = LoginAs("77000000" + std::to_string(i));
    EXPECT_EQ(EndRun(last, StartPlay(last), 40 - i), 200);
  }
  const auto board = BoardOnceItShows(last, 2, 4);
  EXPECT_EQ(board.leaderboard.size(), 2u);
  EXPECT_EQ(board.currentScore, 37);
  EXPECT_EQ(board.currentRank, 4);

  // A player without a finished run still gets a readable board, with score and rank both 0 to
  // mean unranked.
  const std::string newcomer = LoginAs("779999999");
  auto reply = Get("/v2/play/leaderboard", newcomer);
  const auto empty = ReadReply<FromJsonOBLeaderBoard>(reply->body);
  EXPECT_EQ(empty.record->currentScore, 0);
  EXPECT_EQ(empty.record->currentRank, 0);
}

TEST_P(Leaderboard, ANewBestIsOnTheBoardAtOnceAtTheRankTheReplyStates) {
  std::vector<std::string> tokens;
  for (int i = 0; i < 4; ++i) tokens.push_back(LoginAs("77100000" + std::to_string(i), "Runner" + std::to_string(i)));
  // Each end is read back at once, with no wait: the board, the score and
  // the rank of one reply agree with each other and with the end.
  const int scores[] = {20, 35, 10, 35, 48};
  // The runners who end are 0, 1, 2, 3 and 0 again. Their ranks come out as 1, 1, 3, 2 and 1:
  // runner 3 ties runner 1 at 35 but got there later, and runner 0 goes from 20 to 48 and takes
  // the lead.
  for (int round = 0; round < 5; ++round) {
    const std::size_t who = static_cast<std::size_t>(round) % tokens.size();
    ASSERT_EQ(EndRun(tokens[who], StartPlay(tokens[who]), scores[round]), 200);
    auto reply = Get("/v2/play/leaderboard", tokens[who]);
    ASSERT_EQ(reply->status, 200);
    const auto board = ReadReply<FromJsonOBLeaderBoard>(reply->body);
    ASSERT_TRUE(board);
    // Rank is checked against both ends of the list before it is used as an index, because rank 0
    // would wrap around when cast to an unsigned type.
    ASSERT_GE(board.record->currentRank, 1) << reply->body;
    ASSERT_LE(static_cast<std::size_t>(board.record->currentRank), board.record->leaderboard.size()) << reply->body;
    const auto& listed = board.record->leaderboard[static_cast<std::size_t>(board.record->currentRank - 1)];
    EXPECT_EQ(listed.user.name, "Runner" + std::to_string(who)) << reply->body;
    EXPECT_EQ(listed.score, board.record->currentScore);
    EXPECT_GE(board.record->currentScore, scores[round]);
  }
}

TEST_P(Leaderboard, NumbersAreMaskedAndBlockedPlayersLeaveTheBoard) {
  const std::string ann = LoginAs("771111152");
  const std::string bob = LoginAs("772222222", "Bob2");
  ASSERT_EQ(EndRun(ann, StartPlay(ann), 40), 200);
  ASSERT_EQ(EndRun(bob, StartPlay(bob), 30), 200);
  auto board = ReadReply<FromJsonOBLeaderBoard>(Get("/v2/play/leaderboard", bob)->body).record;
  ASSERT_EQ(board->leaderboard.size(), 2u);
  // The first two and last two digits stay and the five between them are starred, so 771111152
  // becomes 77*****52.
  EXPECT_EQ(board->leaderboard[0].user.name, "77*****52") << "a player without a nickname";
  EXPECT_EQ(board->currentRank, 2);

  // As the admin command does it, from another process: the change feed
  // brings it to this node.
  SetBlockedElsewhere("771111152", true);
  // If a reply can't be parsed, this falls back to the two-entry board read earlier, so a bad
  // reply can't end the wait for one entry.
  const auto shownTo = [&](const std::string& token) {
    return ReadReply<FromJsonOBLeaderBoard>(Get("/v2/play/leaderboard", token)->body).record.value_or(*board);
  };
  ASSERT_TRUE(WaitUntil([&] { return shownTo(bob).leaderboard.size() == 1; }, std::chrono::milliseconds(250)));
  EXPECT_EQ(shownTo(bob).leaderboard[0].user.name, "Bob2");
  EXPECT_EQ(shownTo(bob).currentRank, 1);
  // A blocked player is refused the board itself, besides being missing from it.
  EXPECT_EQ(Get("/v2/play/leaderboard", ann)->status, 403);

  SetBlockedElsewhere("771111152", false);
  // Unblocking brings the old score of 40 back without a new run, which pushes Bob down to rank 2
  // again.
  ASSERT_TRUE(WaitUntil([&] { return shownTo(bob).leaderboard.size() == 2; }, std::chrono::milliseconds(250)));
  EXPECT_EQ(shownTo(bob).currentRank, 2);
}

}  // namespace
}  // namespace brisko::testing
