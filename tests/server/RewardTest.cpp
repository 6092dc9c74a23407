/*
 * Checks how a play session is turned into a gift of mobile data, by two routes that share the
 * same gifts, daily caps and budget. The runner first fetches a nonce for its session, then posts
 * a digest of it to a path that carries a digest of the session; the AR game sends one GET with a
 * digest and no nonce. Luck is pinned through the settings, so the tests know the answers ahead,
 * and limits are changed by starting the service again, with earlier grants still counted.
 * Statuses are checked along with the sums in the grant and budget tables, since a retry is
 * answered like a first redeem but must grant nothing.
 */
#include "ServiceFixture.h"

#include "protocol/Replies.h"
#include "protocol/Signatures.h"

namespace brisko::testing {
namespace {

// Every redeem is lucky, with one size, so an answer is known ahead.
void Generous(ServiceSettings& s) {
  // Tests that need other limits call this first and then overwrite single fields, so the order of
  // those assignments matters.
  s.rewards.chance = 1;
  s.rewards.sizesMb = {100};
  s.rewards.perSession = 1;
  s.rewards.perUserPerDay = 3;
}

class Reward : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (IsSkipped()) return;
    StartService(Generous);
    // Fetched once and used across later calls of StartService, so the login has to outlast a
    // restart of the service.
    mToken = LoginAs("771234567");
  }

  // A failed read yields an empty string after the status check has already been reported, so the
  // caller goes on with a nonce that can't match.
  std::string Nonce(const std::string& session, const std::string& token = "") {
    auto reply = Get("/v2/reward/redeem/nonce?session_id=" + session, token.empty() ? mToken : token);
    EXPECT_EQ(reply->status, 200) << reply->body;
    const auto nonce = ReadReply<FromJsonOBNonceRequest>(reply->body);
    return nonce ? nonce.record->nonce : "";
  }

  // The runner's redeem, as the game sends it.
  httplib::Result RunnerRedeem(const std::string& session, const std::string& nonce, const std::string& token = "") {
    // Two digests are needed: one of the session in the path and one of the nonce in the form. The
    // nonce itself is not sent back.
    const std::string path = "/v2/reward/redeem/" + session + "/" + RunnerRedeemPathDigest(mSettings.signing, session);
    return PostForm(path, {{"nonce", RunnerRedeemNonceDigest(mSettings.signing, nonce)}},
                    token.empty() ? mToken : token);
  }

  httplib::Result ArRedeem(const std::string& session, const std::string& digest) {
    // An empty digest drops the slash and the last segment too, which is how the request without
    // validation is made.
    return Get("/v2/reward/redeem/" + session + (digest.empty() ? "" : "/" + digest), mToken);
  }

  // Unlike ArRedeem it can act for another player and signs the session itself; for tests that
  // care only about whether a gift was given.
  int ArRedeemStatus(const std::string& session, const std::string& token = "") {
    return Get("/v2/reward/redeem/" + session + "/" + ArRedeemDigest(mSettings.signing, session),
               token.empty() ? mToken : token)
        ->status;
  }

  std::int64_t Granted() {
    // Sums over all players and sessions. COALESCE turns the NULL of a sum over no rows into 0, so
    // the count works before the first gift.
    return Scalar("SELECT COALESCE(SUM(megabytes), 0) FROM data_grants WHERE source = 'reward'");
  }

  std::string mToken;
};
BRISKO_ON_BOTH_BACKENDS(Reward);

TEST_P(Reward, TheRunnerRedeemsAGiftWithItsNonceOnce) {
  const std::string session = StartPlay(mToken);
  const std::string nonce = Nonce(session);
  EXPECT_EQ(nonce.size(), 32u);
  auto reply = RunnerRedeem(session, nonce);
  ASSERT_EQ(reply->status, 200) << reply->body;
  const auto gift = ReadReply<FromJsonOBRewardHit>(reply->body);
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift.record->type, "data");
  EXPECT_EQ(gift.record->size, 100);
  // The same request once more is a conflict, not a repeat of the gift: on the runner's route a
  // retry needs a fresh nonce.
  EXPECT_EQ(RunnerRedeem(session, nonce)->status, 409) << "the nonce is spent";

  // One roll a session: a retry with the next nonce is answered with the
  // same gift, granted once.
  const std::string again = Nonce(session);
  reply = RunnerRedeem(session, again);
  ASSERT_EQ(reply->status, 200) << reply->body;
  EXPECT_EQ(ReadReply<FromJsonOBRewardHit>(reply->body).record->size, 100);
  EXPECT_EQ(RunnerRedeem(session, again)->status, 409);
  EXPECT_EQ(Count("data_grants", "source = 'reward' AND play_session = '" + session +
                                     "' AND megabytes = 100 AND "
                                     "mobile = '771234567'"),
            1);
  // Two redeems were answered with 100 MB, yet the budget is charged once, in step with the single
  // grant row.
  EXPECT_EQ(Scalar("SELECT SUM(used_mb) FROM reward_budgets"), 100) << "the budget shows what was given";
}

TEST_P(Reward, RefusedRedeemsGiveNothingAndSayWhy) {
  const std::string session = StartPlay(mToken);
  const std::string other = LoginAs("761234567");
  const std::string othersSession = StartPlay(other);
  // Three kinds of session are prepared: an open one of this player, an open one of another player
  // and one of this player already ended.
  const std::string ended = StartPlay(mToken);
  EXPECT_EQ(EndRun(mToken, ended, 1), 200);
  const std::string nonce = Nonce(session);
  const std::string otherNonce = Nonce(StartPlay(mToken));
  const std::string pathOf = "/v2/reward/redeem/" + session + "/";
  // Encodes the nonce digest as RunnerRedeem does, for the cases that build the path by hand and
  // get only that part wrong.
  const auto form = [&](const std::string& n) {
    return EncodeForm({{"nonce", RunnerRedeemNonceDigest(mSettings.signing, n)}});
  };
  // Each request is a function so that it is sent when its turn comes in the loop, not while the
  // table is built. Several cases break more than one rule, which fixes the order of the answers:
  // the ended session is sent with another session's nonce and must still get 409 for having
  // ended, not 403 for the nonce.
  const struct {
    const char* what;
    std::function<httplib::Result()> send;
    int status;
  } cases[] = {
      {"a wrong path digest", [&] { return Post(pathOf + std::string(64, 'a'), form(nonce), mToken); }, 403},
      {"the AR digest on the runner path",
       [&] { return Post(pathOf + ArRedeemDigest(mSettings.signing, session), form(nonce), mToken); }, 403},
      {"a wrong nonce digest", [&] { return RunnerRedeem(session, nonce + "x"); }, 403},
      {"another session's nonce", [&] { return RunnerRedeem(session, otherNonce); }, 403},
      {"no nonce", [&] { return Post(pathOf + RunnerRedeemPathDigest(mSettings.signing, session), "", mToken); }, 400},
      {"an unknown session", [&] { return RunnerRedeem(std::string(32, 'b'), nonce); }, 404},
      {"a session that is not one", [&] { return RunnerRedeem("x'--", nonce); }, 404},
      {"another player's session", [&] { return RunnerRedeem(othersSession, nonce); }, 403},
      {"an ended session", [&] { return RunnerRedeem(ended, nonce); }, 409},
      {"a nonce for an ended session", [&] { return Get("/v2/reward/redeem/nonce?session_id=" + ended, mToken); }, 409},
      {"a nonce for another's session",
       [&] { return Get("/v2/reward/redeem/nonce?session_id=" + othersSession, mToken); }, 403},
      {"a nonce without its session", [&] { return Get("/v2/reward/redeem/nonce", mToken); }, 400},
      {"a nonce asked twice over",
       [&] { return Get("/v2/reward/redeem/nonce?session_id=" + session + "&session_id=" + session, mToken); }, 400},
      {"a nonce posted", [&] { return Post("/v2/reward/redeem/nonce", "", mToken); }, 405},
      {"no token", [&] { return RunnerRedeem(session, nonce, "nope"); }, 401},
      {"three segments", [&] { return Get(pathOf + "a/b", mToken); }, 404},
      {"a redeem without a digest", [&] { return ArRedeem(session, ""); }, 403},
      {"a wrong AR digest", [&] { return ArRedeem(session, std::string(64, 'c')); }, 403},
  };
  for (const auto& c : cases) {
    auto reply = c.send();
    ASSERT_TRUE(reply) << c.what;
    EXPECT_EQ(reply->status, c.status) << c.what << ": " << reply->body;
  }
  // Checked after the whole table, so a refusal that granted something anyway would show up here
  // whatever its status was.
  EXPECT_EQ(Granted(), 0);

  // An expired nonce is refused, and the session's next one still works.
  mService->database().Writes().RunAndWait(
      [&](Connection& c) { c.Run("UPDATE reward_nonces SET expires_at = 0 WHERE play_session = $1", {session}); });
  // Only the nonces already stored were expired, so the one fetched on the next line is valid and
  // the session, not yet rolled, still gives its gift.
  EXPECT_EQ(RunnerRedeem(session, nonce)->status, 410);
  EXPECT_EQ(RunnerRedeem(session, Nonce(session))->status, 200);
}

TEST_P(Reward, ArRedeemsTakeEitherKeyAndRotationSendsTheGameToTheSecond) {
  StartService([](ServiceSettings& s) {
    Generous(s);
    // Both limits are raised because this test gives four gifts to one player, past the daily
    // three set by Generous.
    s.rewards.perSession = 10;
    s.rewards.perUserPerDay = 10;
  });
  // A session is rolled once: each key is tried on a session of its own.
  std::string session = StartPlay(mToken);
  EXPECT_EQ(ArRedeem(session, ArRedeemDigest(mSettings.signing, session))->status, 200);
  session = StartPlay(mToken);
  EXPECT_EQ(ArRedeem(session, ArRedeemSecondKeyDigest(mSettings.signing, session))->status, 200);

  StartService([](ServiceSettings& s) {
    Generous(s);
    s.rewards.perSession = 10;
    s.rewards.perUserPerDay = 10;
    s.rewards.keyRotation = true;
    s.rewards.allowUnvalidatedRedeem = true;
  });
  session = StartPlay(mToken);
  // Under rotation a correct digest with the first key gets 201, which asks for the second key and
  // grants nothing, so the same session can still be redeemed on the next line.
  EXPECT_EQ(ArRedeem(session, ArRedeemDigest(mSettings.signing, session))->status, 201) << "retry with the second key";
  EXPECT_EQ(ArRedeem(session, ArRedeemSecondKeyDigest(mSettings.signing, session))->status, 200);
  session = StartPlay(mToken);
  EXPECT_EQ(ArRedeem(session, "")->status, 200) << "allowed by the setting";
  // Two gifts from before the restart, one for the second key under rotation and one without a
  // digest; the 201 adds none.
  EXPECT_EQ(Count("data_grants", "source = 'reward'"), 4);
}

TEST_P(Reward, GiftsStayWithinTheDayAndTheBudget) {
  StartService([](ServiceSettings& s) {
    Generous(s);
    s.rewards.sizesMb = {200, 100};
    s.rewards.perUserPerDay = 1;
    s.rewards.dailyBudgetMb = 250;
  });
  // The size given, or minus the refusal.
  const auto redeem = [&](const std::string& token) {
    // A new session for each call, because a session already rolled would only repeat its first
    // answer. The sign keeps the two results apart: 100 or 200 is a gift, -406 a refusal.
    const std::string session = StartPlay(token);
    const auto reply = Get("/v2/reward/redeem/" + session + "/" + ArRedeemDigest(mSettings.signing, session), token);
    return reply->status == 200 ? ReadReply<FromJsonOBRewardHit>(reply->body).record->size : -int(reply->status);
  };
  const int first = redeem(mToken);
  // Either size may be drawn first, and the test follows both. After 200, the 50 MB left fit
  // nothing and the second player is refused; after 100, the 150 MB left still give 100. Both ways
  // the day ends at 200 MB given.
  ASSERT_TRUE(first == 200 || first == 100) << first;
  EXPECT_EQ(redeem(mToken), -406) << "one gift a day";
  // 150 MB left take a 100 MB gift, whatever size was drawn; 50 MB none.
  EXPECT_EQ(redeem(LoginAs("761234567")), first == 200 ? -406 : 100);
  // 50 MB remain unused, but they are less than the smallest size, so the budget counts as spent.
  EXPECT_EQ(redeem(LoginAs("741234567")), -406) << "the budget is spent";
  EXPECT_EQ(Granted(), 200);
  EXPECT_EQ(Scalar("SELECT SUM(used_mb) FROM reward_budgets"), 200);

  // The budget can't be set below the 200 MB already given. Raising it to 1000 takes effect in the
  // running service, as the redeem after it shows without a restart.
  EXPECT_EQ(Admin("reward budget --mb 100").first, 1) << "below what the day gave";
  auto [set, shown] = Admin("reward budget --mb 1000");
  EXPECT_EQ(set, 0) << shown;
  EXPECT_NE(shown.find("budget 1000 MB  given 200 MB"), std::string::npos) << shown;
  EXPECT_GT(redeem(LoginAs("772222222")), 0);
}

TEST_P(Reward, APlayersDailyGiftCapIsReachedAtItsExactCount) {
  // Lucky every time with one size (the chance and the sizes are the reward
  // code's only random draws), and a budget no shard of which runs out
  // first, so the cap alone refuses.
  const auto rules = [](int perDay) {
    // perDay is captured by value because the function returned here is used after the call to
    // rules has ended.
    return [perDay](ServiceSettings& s) {
      Generous(s);
      s.rewards.perUserPerDay = perDay;
      s.rewards.dailyBudgetMb = 1'000'000;
    };
  };
  StartService(rules(3));
  const std::string other = LoginAs("761234567");
  for (int gift = 1; gift <= 3; ++gift) EXPECT_EQ(ArRedeemStatus(StartPlay(mToken)), 200) << "gift " << gift;
  EXPECT_EQ(ArRedeemStatus(StartPlay(mToken)), 406) << "the fourth of the day";
  EXPECT_EQ(ArRedeemStatus(StartPlay(other), other), 200) << "the cap is the player's";
  // Three gifts of the first player and one of the other, 100 MB each.
  EXPECT_EQ(Granted(), 400);

  // One more allowed a day: the same player's next redeem is given.
  StartService(rules(4));
  // Gifts from before the restart still count for the day: with a cap of four and three already
  // given, exactly one more goes through.
  EXPECT_EQ(ArRedeemStatus(StartPlay(mToken)), 200);
  EXPECT_EQ(ArRedeemStatus(StartPlay(mToken)), 406);
  EXPECT_EQ(Count("data_grants", "source = 'reward' AND user_id = '" + UserIdOf("771234567") + "'"), 4);
}

TEST_P(Reward, ABudgetSplitIntoShardsGivesAllOfItAndNoMore) {
  // 1600 MB holds sixteen 100 MB gifts: a shard of eight for each of two
  // writers on PostgreSQL, one on SQLite.
  StartService([](ServiceSettings& s) {
    Generous(s);
    // Set well above the seventeen redeems below, so that only the budget can refuse one.
    s.rewards.perUserPerDay = 100;
    s.rewards.dailyBudgetMb = 1600;
  });
  int given = 0;
  for (int i = 0; i < 17; ++i) {
    const std::string session = StartPlay(mToken);
    given += ArRedeemStatus(session) == 200 ? 1 : 0;
  }
  // On PostgreSQL one shard holds 800 MB, or eight gifts, so reaching sixteen means both shards
  // were used to the end; the seventeenth finds nothing left.
  EXPECT_EQ(given, 16);
  // One budget row for each writer, which is the split into shards.
  EXPECT_EQ(Count("reward_budgets"), mService->database().Writes().Writers());
  EXPECT_EQ(Scalar("SELECT SUM(used_mb) FROM reward_budgets"), 1600);
}

TEST_P(Reward, RacingRedeemsKeepToTheNonceAndTheCaps) {
  const std::string session = StartPlay(mToken);
  const std::string nonce = Nonce(session);
  const std::string path = "/v2/reward/redeem/" + session + "/" + RunnerRedeemPathDigest(mSettings.signing, session);
  // Path and body are built once, outside the threads, so all twelve requests carry the same
  // nonce.
  const std::string body = EncodeForm({{"nonce", RunnerRedeemNonceDigest(mSettings.signing, nonce)}});
  const httplib::Headers auth{{"Authorization", mToken}};
  auto statuses = AllAtOnce(mService->Port(), 12, [&](httplib::Client& c, int) {
    return c.Post(path.c_str(), auth, body, "application/x-www-form-urlencoded");
  });
  // Exactly one request spends the nonce; the others must see it as spent rather than wait for the
  // gift or fail some other way.
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), 1);
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 409), 11) << "the nonce is spent once";

  // The AR redeem has no nonce: the session's one roll answers them all
  // with its gift, granted once.
  const std::string arSession = StartPlay(mToken);
  const std::string arPath = "/v2/reward/redeem/" + arSession + "/" + ArRedeemDigest(mSettings.signing, arSession);
  statuses = AllAtOnce(mService->Port(), 12, [&](httplib::Client& c, int) { return c.Get(arPath.c_str(), auth); });
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), 12);
  // One grant for each of the two sessions, although thirteen requests were answered with 200.
  EXPECT_EQ(Count("data_grants", "source = 'reward'"), 2);
  EXPECT_EQ(Granted(), 200);
}

TEST_P(Reward, RetriesOfASessionGetItsFirstRollWhateverTheChanceSaysSince) {
  // The chance is pinned to 0 or 1 for the first redeem, then turned the
  // other way: every retry, by the runner with fresh nonces or by the AR
  // game, gets the first outcome.
  for (const double first : {0.0, 1.0}) {
    const auto withChance = [](double chance) {
      return [chance](ServiceSettings& s) {
        Generous(s);
        s.rewards.chance = chance;
        // Raised so that a 406 in this test can come only from the roll and not from the daily
        // cap.
        s.rewards.perUserPerDay = 10;
      };
    };
    StartService(withChance(first));
    const std::string runner = StartPlay(mToken);
    const std::string ar = StartPlay(mToken);
    // Signed with the second key and computed once, then sent again unchanged after the service is
    // restarted.
    const std::string arDigest = ArRedeemSecondKeyDigest(mSettings.signing, ar);
    const int status = first == 1.0 ? 200 : 406;
    EXPECT_EQ(RunnerRedeem(runner, Nonce(runner))->status, status);
    EXPECT_EQ(ArRedeem(ar, arDigest)->status, status);
    // Taken per round, as the grants carry over: 0 after the unlucky first round, 200 after the
    // lucky one with a gift for each session.
    const std::int64_t granted = Granted();

    // Flips the chance: sessions that lost at 0 are now asked again at 1 and must keep getting
    // 406, and those that won at 1 must keep their gift at 0.
    StartService(withChance(1.0 - first));
    for (int retry = 0; retry < 3; ++retry) {
      // A fresh nonce for each retry; a spent one would be answered 409 and hide whether the first
      // roll was kept.
      auto reply = RunnerRedeem(runner, Nonce(runner));
      EXPECT_EQ(reply->status, status) << "runner retry " << retry << " after chance " << first << ": " << reply->body;
      if (status == 200) {
        EXPECT_EQ(ReadReply<FromJsonOBRewardHit>(reply->body).record->size, 100);
      }
      reply = ArRedeem(ar, arDigest);
      EXPECT_EQ(reply->status, status) << "AR retry " << retry << " after chance " << first << ": " << reply->body;
    }
    EXPECT_EQ(Granted(), granted) << "a retry grants nothing more";
  }
  // Only the round that began with chance 1 granted anything, 100 MB for the runner's session and
  // 100 MB for the AR one.
  EXPECT_EQ(Granted(), 200);
}

}  // namespace
}  // namespace brisko::testing
