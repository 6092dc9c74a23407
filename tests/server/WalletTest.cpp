/*
 * Drives the ways to get a revive over HTTP, on both database backends: coins, draw points, data
 * packs and scratch cards. A test sends requests, then checks the status, the signed reply and the
 * rows left in the ledger, purchase, billing and card tables. Billing is replaced by a gateway
 * whose failures the test switches through an atomic mode, so a charge can fail before or after it
 * is booked. Two rules run through the purchase cases: a repeated tap is one purchase, and a
 * purchase that fails leaves the balance as it was.
 */
#include "ServiceFixture.h"

#include <atomic>
#include <thread>

#include "protocol/Headers.h"
#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "server/auth/PinHash.h"
#include "server/gateways/LedgerBillingGateway.h"
#include "server/storage/Clock.h"
#include "tests/support/LogErrors.h"
#include "tests/support/Waiting.h"

namespace brisko::testing {
namespace {

// The built-in billing, but one that can be made to fail as a remote
// billing system may: refusing to answer, or charging and losing the answer.
class FlakyBilling final : public BillingGateway {
 public:
  // Where the failure falls decides what the service has to undo. Unreachable throws before the
  // ledger is touched, AnswerLost after the charge is in it, and the caller sees an exception both
  // times.
  enum class Mode { Works, Unreachable, AnswerLost, Held };
  // The mode and the counter are references to the fixture's members, so a test can change them
  // while the service runs, and they keep their values when a restart builds a new gateway.
  FlakyBilling(Database& database, std::atomic<Mode>& mode, std::atomic<int>& held)
      : mLedger(database), mMode(mode), mHeld(held) {}
  BillingResult Charge(const BillingRequest& request) override {
    if (mMode == Mode::Unreachable) throw std::runtime_error("billing is unreachable");
    // The count goes up before the wait begins, so a test that sees it change knows that a charge
    // is inside billing now.
    if (mMode == Mode::Held) {
      // Slow to answer: until the test turns it back to Works (5 s at most).
      ++mHeld;
      for (int i = 0; i < 5000 && mMode == Mode::Held; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Reached in Works and AnswerLost, and in Held after the wait: a held charge is late, not
    // lost, and is still booked when the wait runs out.
    const BillingResult result = mLedger.Charge(request);
    if (mMode == Mode::AnswerLost) throw std::runtime_error("billing timed out");
    return result;
  }
  // Refunds and the calls below work in every mode, so the service can give money back even while
  // charges are failing.
  void Refund(const BillingRequest& request) override { mLedger.Refund(request); }
  BillingResult Reload(const BillingRequest& request) override { return mLedger.Reload(request); }
  BillingResult CreditBill(const BillingRequest& request) override { return mLedger.CreditBill(request); }

 private:
  LedgerBillingGateway mLedger;
  std::atomic<Mode>& mMode;
  std::atomic<int>& mHeld;
};

class Wallet : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A skip in the base SetUp returns from that function only, so without this check the code
    // below would go on to use a service that may not be there.
    if (IsSkipped()) return;
    Restart();
    mToken = LoginAs("771234567");
    mSession = StartPlay(mToken);
  }

  // Starts the service with the flaky billing. Tests go on using mToken and mSession afterwards,
  // so both have to outlive a restart. The adjustment is not remembered: a test that restarts
  // twice passes it again.
  void Restart(const std::function<void(ServiceSettings&)>& adjust = {}) {
    GatewayFactories gateways;
    gateways.billing = [this](Database& db) { return std::make_unique<FlakyBilling>(db, mBillingMode, mHeldCharges); };
    StartService(adjust, gateways);
  }

  // Puts money on a line straight through the store, without a request. The billing key is made
  // from the number alone, so two credits for one number in a test would share a key.
  void Credit(const std::string& mobile, std::int64_t cents) {
    mService->database().Writes().RunAndWait([&](Connection& c) {
      GatewayStore::Bill(c, GatewayStore::BillingStep::Credit, {"credit-" + mobile, mobile, cents}, NowMicros());
    });
  }
  // A line without a balance row counts as 0 cents.
  std::int64_t Balance(const std::string& mobile = "771234567") {
    return mService->gatewayStore().Balance(mobile).value_or(GatewayStore::LineBalance{}).balanceCents;
  }

  // An empty session or token stands for the fixture's own, so this helper cannot send an empty
  // one. Tests that leave out a field call PostForm themselves, and the case without a valid token
  // sends "x".
  httplib::Result Activate(const std::string& package, const std::string& timestamp, const std::string& session = "",
                           const std::string& token = "") {
    return PostForm(
        "/v2/reviev/activate",
        {{"play_session", session.empty() ? mSession : session}, {"package", package}, {"timestamp", timestamp}},
        token.empty() ? mToken : token);
  }
  // The optional arguments come in the opposite order to Activate: here the token is before the
  // session. Both are strings, so a mix-up compiles.
  httplib::Result Card(const std::string& pin, const std::string& timestamp, const std::string& token = "",
                       const std::string& session = "") {
    return PostForm("/v2/reviev/cards",
                    {{"play_session", session.empty() ? mSession : session}, {"pin", pin}, {"timestamp", timestamp}},
                    token.empty() ? mToken : token);
  }
  // The PIN is hashed with the card key from the settings before it is stored, so a card can be
  // found again only by hashing what the player typed with the same key.
  void IssueCard(const std::string& pin, int lives) {
    mService->database().Writes().RunAndWait([&](Connection& c) {
      WalletStore::IssueCard(c, HashCardPin(mSettings.wallet.cardKey, pin), "serial-" + pin, lives, NowMicros());
    });
  }

  // The reply of a purchase, checked as the game checks it.
  void ExpectSignedLives(const httplib::Result& reply, int lives, const std::string& timestamp,
                         const std::string& session = "") {
    // A failed ASSERT leaves only this helper, and the calling test carries on after it. The
    // signature covers the lives, the timestamp and the session, so a reply made for another
    // purchase does not pass.
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->status, 201) << reply->body;
    const auto pack = ReadReply<FromJsonOBAddPack>(reply->body);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack.record->multiplier, lives);
    EXPECT_EQ(pack.record->signature,
              PurchaseReplyCheck(mSettings.signing, lives, timestamp, session.empty() ? mSession : session));
  }

  // Atomic because the test's thread changes the mode while the service's threads read it; the
  // counter goes the other way.
  std::atomic<FlakyBilling::Mode> mBillingMode{FlakyBilling::Mode::Works};
  std::atomic<int> mHeldCharges{0};
  std::string mToken;
  std::string mSession;
};
BRISKO_ON_BOTH_BACKENDS(Wallet);

// Five attempts cover the player's own session, someone else's, an unknown one, a missing one and
// one that has ended. The total of one ledger row at the end shows that the four refusals and the
// end of the run wrote nothing there.
TEST_P(Wallet, ACoinReviveIsRecordedAgainstItsSession) {
  EXPECT_EQ(PostForm("/v2/reviev/coins", {{"play_session", mSession}}, mToken)->status, 200);
  const std::string other = LoginAs("761234567");
  EXPECT_EQ(PostForm("/v2/reviev/coins", {{"play_session", mSession}}, other)->status, 403);
  EXPECT_EQ(PostForm("/v2/reviev/coins", {{"play_session", std::string(32, 'd')}}, mToken)->status, 404);
  EXPECT_EQ(PostForm("/v2/reviev/coins", {}, mToken)->status, 400);
  EXPECT_EQ(EndRun(mToken, mSession, 1), 200);
  EXPECT_EQ(PostForm("/v2/reviev/coins", {{"play_session", mSession}}, mToken)->status, 409);
  EXPECT_EQ(Count("ledger", "entry = 'coin_revive' AND play_session = '" + mSession + "'"), 1);
  EXPECT_EQ(Count("ledger"), 1);
}

TEST_P(Wallet, DrawPointsAreEarnedByTheRuleAndSpentOnRevives) {
  Restart([](ServiceSettings& s) { s.draw.minScore = 20; });
  // Asks the service over HTTP each time, so the checks see what the player would see and not the
  // stored row.
  const auto balance = [&] {
    return ReadReply<FromJsonOBVexaPoints>(Get("/v2/reviev/drawpoints", mToken)->body).record->drawpoints;
  };
  EXPECT_EQ(EndRun(mToken, StartPlay(mToken), 30), 200);
  EXPECT_EQ(balance(), 0) << "no draw is open";
  const std::string draw = OpenDraw();
  Restart([](ServiceSettings& s) { s.draw.minScore = 20; });  // at once, not within the second it takes
  // 19 and 20 lie on either side of the limit, so a score equal to minScore earns a point. The run
  // of 40 adds nothing because the day's point is already taken.
  EXPECT_EQ(EndRun(mToken, StartPlay(mToken), 19), 200);
  EXPECT_EQ(balance(), 0) << "below the score";
  EXPECT_EQ(EndRun(mToken, StartPlay(mToken), 20), 200);
  EXPECT_EQ(EndRun(mToken, StartPlay(mToken), 40), 200);
  EXPECT_EQ(balance(), 1) << "one a day";
  EXPECT_EQ(Count("draw_numbers", "draw_id = '" + draw + "'"), 1);
  EXPECT_EQ(Count("ledger", "entry = 'draw_point_earned' AND draw_points = 1"), 1);

  // The revive uses the session from SetUp, which this test does not end; the runs above were
  // played in sessions of their own.
  const auto revive = [&] { return PostForm("/v2/reviev/drawpoints", {{"play_session", mSession}}, mToken); };
  auto reply = revive();
  ASSERT_EQ(reply->status, 201) << reply->body;
  EXPECT_EQ(ReadReply<FromJsonOBDraw>(reply->body).record->multiplier, mSettings.wallet.drawPointReviveLives);
  EXPECT_EQ(balance(), 0);
  EXPECT_EQ(Count("draw_numbers"), 0) << "the number spent leaves the player's numbers";
  // The one point is gone, so the second revive is refused. The ledger then holds one row of +1
  // and one of -1, which agrees with the balance of 0.
  EXPECT_EQ(revive()->status, 406);
  EXPECT_EQ(Count("ledger", "entry = 'draw_point_revive' AND draw_points = -1"), 1);
}

TEST_P(Wallet, APlayerEarnsNoMoreNumbersInADrawThanThePanelShows) {
  const std::string draw = OpenDraw();
  const std::string user = UserIdOf("771234567");
  std::vector<int> numbers;
  mService->database().Writes().RunAndWait([&](Connection& c) {
    // Four days with two tries a day make eight calls. Days 1 to 3 give a number on the first try,
    // the second try of a day gives none, and day 4 gives none at all because the player already
    // holds three.
    for (int day = 1; day <= 4; ++day) {
      DrawStore::EarnInput in{draw, user, mSession, "2030-01-0" + std::to_string(day), 3, 3, NowMicros()};
      if (const auto number = DrawStore::EarnPoint(c, in)) numbers.push_back(*number);
      EXPECT_FALSE(DrawStore::EarnPoint(c, in)) << "once a day";
    }
  });
  // The order in which the numbers are handed out is not part of the rule, so they are sorted
  // before the comparison.
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3})) << "three different numbers of three, then no more";
  EXPECT_EQ(Count("ledger", "entry = 'draw_point_earned' AND reference IN ('1', '2', '3')"), 3)
      << "one ledger row a number, however many picks it took";
}

TEST_P(Wallet, TwoDrawPointRevivesRacingForOnePointGetOneRevive) {
  const std::string draw = OpenDraw();
  // The point is booked straight through the store, so the race needs no finished run and no
  // minimum score.
  mService->database().Writes().RunAndWait([&](Connection& c) {
    DrawStore::EarnPoint(c, {draw, UserIdOf("771234567"), mSession, "2030-01-01", 6, 40, NowMicros()});
  });
  const httplib::Headers auth{{"Authorization", mToken}};
  const std::string body = "play_session=" + mSession;
  // Eight clients send the same body for the same session. One gets the point and the other seven
  // must be told there is none, not given a copy of the winner's answer as in the purchase tests.
  const auto statuses = AllAtOnce(mService->Port(), 8, [&](httplib::Client& c, int) {
    return c.Post("/v2/reviev/drawpoints", auth, body, "application/x-www-form-urlencoded");
  });
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 201), 1);
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 406), 7);
  EXPECT_EQ(Count("ledger", "entry = 'draw_point_revive'"), 1);
  // A count of successes alone could miss a double spend: taking the point twice would leave -1
  // here.
  EXPECT_EQ(Scalar("SELECT points FROM draw_entries"), 0);
}

TEST_P(Wallet, ADataPackIsChargedOnceEvenWhenDoubleTapped) {
  // Amounts are in cents, with the digit separator set before the cents, so 100'00 is 10000.
  // Package 49 takes 4900 and leaves 5100; package 29 then takes 2900 and leaves 2200.
  Credit("771234567", 100'00);
  ExpectSignedLives(Activate("49", "1/2/2025 10:00:00 AM"), 2, "1/2/2025 10:00:00 AM");
  EXPECT_EQ(Balance(), 51'00);

  // The timestamp is signed as the game sent it, form metacharacters and all.
  const std::string odd = "2025-01-02 10:00 +05:30 & x=%41;";
  const httplib::Headers auth{{"Authorization", mToken}};
  // The timestamp holds &, +, % and ; which would split or change the field if sent raw. Encoding
  // the body once also makes the six requests byte for byte the same, which is what makes them one
  // tap.
  const std::string body = EncodeForm({{"play_session", mSession}, {"package", "29"}, {"timestamp", odd}});
  // One slot for each client: a thread writes only the slot of its own index, so no lock is
  // needed.
  std::vector<std::string> replies(6);
  const auto statuses = AllAtOnce(mService->Port(), 6, [&](httplib::Client& c, int i) {
    auto reply = c.Post("/v2/reviev/activate", auth, body, "application/x-www-form-urlencoded");
    if (reply) replies[static_cast<std::size_t>(i)] = reply->body;
    return reply;
  });
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 201), 6) << "each tap gets the purchase's answer";
  for (const auto& reply : replies) EXPECT_EQ(reply, replies.front());
  EXPECT_EQ(ReadReply<FromJsonOBAddPack>(replies.front()).record->signature,
            PurchaseReplyCheck(mSettings.signing, 1, odd, mSession));
  EXPECT_EQ(Balance(), 22'00) << "charged once";
  // The charges are the 49 from the start of the test and one for the six taps. In the ledger they
  // are negative: -4900 and -2900 make -7800.
  EXPECT_EQ(Count("billing_entries", "kind = 'charge'"), 2);
  EXPECT_EQ(Count("ledger", "entry = 'data_pack'"), 2);
  EXPECT_EQ(Scalar("SELECT SUM(amount_cents) FROM ledger"), -78'00);
}

TEST_P(Wallet, RefusedDataPacksChargeNothing) {
  // 3000 cents pay for package 29 but not for 49. The other refusals with package 29 therefore
  // cannot be put down to a low balance.
  Credit("771234567", 30'00);
  const std::string other = LoginAs("761234567");
  // The number has a leading zero here and none at the login below, yet both name the same line:
  // the postpaid case is refused because of what is set here.
  EXPECT_EQ(Admin("subscriber add --mobile 0741234567 --line postpaid").first, 0);
  const std::string postpaid = LoginAs("741234567");
  // The table holds functions, so a request, and the play some cases start for it, happens when
  // the loop reaches its row and not while the table is built.
  const struct {
    const char* what;
    std::function<httplib::Result()> send;
    int status;
  } cases[] = {
      {"a package outside the list", [&] { return Activate("30", "t"); }, 400},
      {"a negative package", [&] { return Activate("-29", "t"); }, 400},
      {"a huge package", [&] { return Activate("649000000000", "t"); }, 400},
      {"a package with more", [&] { return Activate("29;49", "t"); }, 400},
      {"no timestamp",
       [&] {
         return PostForm("/v2/reviev/activate", {{"play_session", mSession}, {"package", "29"}}, mToken);
       },
       400},
      {"a timestamp too long", [&] { return Activate("29", std::string(65, '1')); }, 400},
      {"a timestamp with a line break", [&] { return Activate("29", "1/2/2025\r\n10:00"); }, 400},
      {"a balance too low", [&] { return Activate("49", "t"); }, 406},
      {"a postpaid line", [&] { return Activate("29", "t", StartPlay(postpaid), postpaid); }, 400},
      {"another player's session", [&] { return Activate("29", "t", StartPlay(other)); }, 403},
      {"an unknown session", [&] { return Activate("29", "t", std::string(32, 'e')); }, 404},
      {"no token", [&] { return Activate("29", "t", mSession, "x"); }, 401},
  };
  for (const auto& c : cases) {
    auto reply = c.send();
    ASSERT_TRUE(reply) << c.what;
    EXPECT_EQ(reply->status, c.status) << c.what << ": " << reply->body;
  }
  EXPECT_EQ(Balance(), 30'00);
  EXPECT_EQ(Count("billing_entries", "kind = 'charge'"), 0);
  EXPECT_EQ(Count("ledger"), 0);
  EXPECT_EQ(Count("purchases", "state = 'refused' AND status = 406"), 1) << "the low balance, answered so again";
  // The same package, session and timestamp as in the table, so this is the same tap and gets the
  // stored refusal.
  EXPECT_EQ(Activate("49", "t")->status, 406);
  // After so many refusals the player can still buy: 2900 of the untouched 3000 cents are spent
  // under a new timestamp.
  ExpectSignedLives(Activate("29", "t2"), 1, "t2");
}

TEST_P(Wallet, AChargeThatCannotBeRecordedIsGivenBack) {
  Credit("771234567", 100'00);
  // The ledger refuses data-pack rows, as a full disk or a lost database would.
  if (mService->database().Dialect() == SqlDialect::Sqlite) {
    // The failure is placed inside the database, so billing has already taken the money when the
    // ledger row is refused. The trigger looks at the entry, so other kinds of ledger rows still
    // go in.
    mService->database().Writes().RunAndWait([](Connection& c) {
      c.RunScript("CREATE TRIGGER ledger_down BEFORE INSERT ON ledger WHEN NEW.entry = 'data_pack' "
                  "BEGIN SELECT RAISE(ABORT, 'ledger is down'); END;");
    });
  } else {
    // PostgreSQL needs a function for the trigger to call. It returns NEW for the other entries,
    // because a BEFORE trigger that returns null would silently drop the row.
    mService->database().Writes().RunAndWait([](Connection& c) {
      c.RunScript("CREATE FUNCTION ledger_down() RETURNS trigger AS $$ BEGIN "
                  "IF NEW.entry = 'data_pack' THEN RAISE EXCEPTION 'ledger is down'; END IF; RETURN NEW; END $$ "
                  "LANGUAGE plpgsql; CREATE TRIGGER ledger_down BEFORE INSERT ON ledger FOR EACH ROW "
                  "EXECUTE FUNCTION ledger_down();");
    });
  }
  ExpectLogErrors logged("could not be written to the ledger");
  EXPECT_EQ(Activate("49", "t1")->status, 500);
  EXPECT_EQ(logged.count(), 1);
  EXPECT_EQ(Balance(), 100'00) << "refunded";
  // The charge is not erased but balanced by a refund: 10000 - 4900 + 4900 = 10000. The purchase
  // itself is closed with status 500.
  EXPECT_EQ(Count("billing_entries", "kind = 'charge'"), 1);
  EXPECT_EQ(Count("billing_entries", "kind = 'refund' AND amount_cents = 4900"), 1);
  EXPECT_EQ(Count("purchases", "state = 'refused' AND status = 500"), 1);
  EXPECT_EQ(Count("ledger"), 0);
}

TEST_P(Wallet, BillingThatFailsLeavesNoChargeBehind) {
  Credit("771234567", 100'00);
  // t1 fails before anything is booked and t2 after its charge is booked. The exception does not
  // say which, so the service has to settle each by what billing holds: a void for t1, a refund
  // for t2.
  mBillingMode = FlakyBilling::Mode::Unreachable;
  EXPECT_EQ(Activate("49", "t1")->status, 500);
  mBillingMode = FlakyBilling::Mode::AnswerLost;
  EXPECT_EQ(Activate("49", "t2")->status, 500);
  EXPECT_EQ(Balance(), 100'00);
  EXPECT_EQ(Count("billing_entries", "kind = 'void'"), 1) << "a late charge of t1 would be refused";
  EXPECT_EQ(Count("billing_entries", "kind = 'refund'"), 1);
  EXPECT_EQ(Count("ledger"), 0);

  // A purchase left charging by a node that stopped is refunded later.
  mBillingMode = FlakyBilling::Mode::Works;
  const std::string key = "left-behind";
  // Rebuilds what a stopped node leaves: a reserved purchase and its charge under the same key,
  // with no ledger row. The shared key is what lets the recovery find the charge to give back.
  mService->database().Writes().RunAndWait([&](Connection& c) {
    WalletStore::PurchaseInput in{key, mSession, UserIdOf("771234567"), "771234567", "data_pack", "49", 49'00, 2, 0};
    WalletStore::ReservePurchase(c, in);
    GatewayStore::Bill(c, GatewayStore::BillingStep::Charge, {key, "771234567", 49'00}, NowMicros());
  });
  EXPECT_EQ(Balance(), 51'00);
  // RunOnce returns how many purchases it settled. The second run finds none, so the 4900 cents
  // are not given back twice.
  EXPECT_EQ(mService->purchaseRecovery().RunOnce(NowMicros()), 1);
  EXPECT_EQ(Balance(), 100'00);
  EXPECT_EQ(Count("purchases", "purchase_key = 'left-behind' AND state = 'refused'"), 1);
  EXPECT_EQ(mService->purchaseRecovery().RunOnce(NowMicros()), 0);
}

TEST_P(Wallet, BillingTooSlowOrTooBusyToAnswerKeepsNoCharge) {
  Credit("771234567", 100'00);
  // With the three limits at 1, the first charge occupies billing, the second waits in the queue
  // and the third finds no room.
  Restart([](ServiceSettings& s) { s.gateways.billing = {1, 1, 1}; });
  GatewayPool& billing = mService->gatewayPools().billing;
  // Makes a client for each call because two of the calls run on threads of their own. The read
  // timeout of 10 seconds is well beyond the service's own wait, so a 500 is the service's answer;
  // a client that gave up would return 0.
  const auto activate = [&](const std::string& timestamp) {
    httplib::Client client("127.0.0.1", mService->Port());
    client.set_read_timeout(10, 0);
    const auto reply = client.Post("/v2/reviev/activate", {{std::string(headers::kAuthorization), mToken}},
                                   EncodeForm({{"play_session", mSession}, {"package", "49"}, {"timestamp", timestamp}}),
                                   std::string(headers::kFormContentType).c_str());
    return reply ? reply->status : 0;
  };
  ExpectLogErrors leftForRecovery("left for the recovery");
  mBillingMode = FlakyBilling::Mode::Held;
  int silent = 0;
  int queued = 0;
  std::thread first([&] { silent = activate("t1"); });
  // The second request must not start before the first is inside billing, or the two could change
  // places. The wait for the queue below does the same for t3.
  ASSERT_TRUE(PollUntil([&] { return mHeldCharges == 1; }, std::chrono::milliseconds(3000), "the first charge held"));
  std::thread second([&] { queued = activate("t2"); });
  ASSERT_TRUE(PollUntil([&] { return billing.Queued() == 1; }, std::chrono::milliseconds(3000), "a charge queued"));

  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(activate("t3"), 500) << "billing's queue is full";
  // Far less than the timeout that t1 runs into, so t3 was turned away at once and did not wait
  // for billing.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
  EXPECT_EQ(Count("purchases", "state = 'refused' AND status = 500"), 1) << "never sent, so nothing to give back";
  // The threads write silent and queued as plain ints, so both are read after the joins.
  first.join();
  second.join();
  EXPECT_EQ(silent, 500) << "no answer within the timeout";
  EXPECT_EQ(queued, 500);

  // The late charges go through once billing answers again; the recovery
  // gives back what the players were told was not charged.
  mBillingMode = FlakyBilling::Mode::Works;
  ASSERT_TRUE(PollUntil(
      [&] {
        // The time passed in is three minutes ahead (3 x 60 x 1,000,000 microseconds), so
        // purchases made a moment ago count as left behind. The recovery runs on each poll because
        // a late charge may land after a pass has gone by.
        mService->purchaseRecovery().RunOnce(NowMicros() + 3LL * 60 * 1'000'000);
        return billing.Queued() == 0 && Count("purchases", "state = 'refused'") == 3;
      },
      std::chrono::milliseconds(5000), "every purchase settled as refused"));
  EXPECT_EQ(Balance(), 100'00);
  EXPECT_EQ(Count("ledger"), 0);
}

TEST_P(Wallet, AScratchCardIsUsedOnceAndKeptOnlyAsAHash) {
  IssueCard("123456789012", 3);
  // The card was issued with plain digits and is typed here with a space and a hyphen, so
  // separators must not change the hash.
  ExpectSignedLives(Card("1234 5678-9012", "t1"), 3, "t1");
  // The same PIN with another timestamp is a new purchase and finds the card used. The repeat of
  // t1 further down is the old purchase and gets its first answer again.
  EXPECT_EQ(Card("123456789012", "t2")->status, 406) << "used";
  EXPECT_EQ(Card("999999999999", "t3")->status, 406) << "unknown";
  EXPECT_EQ(Card("x' OR '1'='1", "t4")->status, 406);
  ExpectSignedLives(Card("1234 5678-9012", "t1"), 3, "t1");  // the same tap again
  EXPECT_EQ(Count("scratch_cards", "pin_hash LIKE '%123456789012%' OR serial = '123456789012'"), 0);
  EXPECT_EQ(Count("ledger", "entry = 'scratch_card' AND lives = 3"), 1);
}

TEST_P(Wallet, ACardRacedForIsTakenOnce) {
  IssueCard("111122223333", 2);
  std::vector<std::string> tokens;
  // Six different players, 770000010 to 770000015; starting at 10 keeps the numbers at nine
  // digits.
  for (int i = 0; i < 6; ++i) tokens.push_back(LoginAs("7700000" + std::to_string(10 + i)));
  std::vector<std::string> sessions;
  // Logins and plays are finished before the race, so the threads only read these vectors and
  // compete for nothing but the card.
  for (const auto& token : tokens) sessions.push_back(StartPlay(token));
  auto statuses = AllAtOnce(mService->Port(), 6, [&](httplib::Client& c, int i) {
    const auto index = static_cast<std::size_t>(i);
    return c.Post("/v2/reviev/cards", {{"Authorization", tokens[index]}},
                  EncodeForm({{"play_session", sessions[index]}, {"pin", "111122223333"}, {"timestamp", "t"}}),
                  "application/x-www-form-urlencoded");
  });
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 201), 1);
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 406), 5);

  IssueCard("444455556666", 4);
  const std::string body = EncodeForm({{"play_session", mSession}, {"pin", "444455556666"}, {"timestamp", "t"}});
  // Now one player sends one body six times, so nobody loses. With the first race that makes two
  // ledger rows and two used cards in total.
  statuses = AllAtOnce(mService->Port(), 6, [&](httplib::Client& c, int) {
    return c.Post("/v2/reviev/cards", {{"Authorization", mToken}}, body, "application/x-www-form-urlencoded");
  });
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 201), 6) << "a double tap is one purchase";
  EXPECT_EQ(Count("ledger", "entry = 'scratch_card'"), 2);
  EXPECT_EQ(Count("scratch_cards", "used_by IS NOT NULL"), 2);
}

TEST_P(Wallet, CardGuessesAreRateLimited) {
  Restart([](ServiceSettings& s) { s.wallet.cardAttemptsPerWindow = 3; });
  IssueCard("123412341234", 1);
  // Three wrong PINs, each with its own timestamp, so they count as three attempts and not as
  // repeats of one tap. They use up the limit of 3 set above.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Card("00000000000" + std::to_string(i), "g" + std::to_string(i))->status, 406);
  auto limited = Card("123412341234", "right");
  // The limit reaches the game as HTTP status 500 with 429 inside the body, so both have to be
  // checked.
  EXPECT_EQ(limited->status, 500);
  EXPECT_EQ(ReadReply<RateLimitCheck>(limited->body).record->status, 429);
  EXPECT_EQ(Count("scratch_cards", "used_by IS NOT NULL"), 0) << "not even the right PIN while limited";
  const std::string other = LoginAs("761234567");
  const std::string othersSession = StartPlay(other);
  // The limit is the player's own.
  ExpectSignedLives(Card("123412341234", "o", other, othersSession), 1, "o", othersSession);
}

}  // namespace
}  // namespace brisko::testing
