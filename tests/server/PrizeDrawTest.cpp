/*
 * Checks how a weekly draw's prizes are shown, claimed and paid, through HTTP requests against a
 * service running in the test, on both storage backends. The fixture swaps in payment gateways
 * that wrap the built-in ones and look at two shared flags before each payout, so a test can make
 * payouts throw or be refused at a chosen moment. Draws are set up by writing a player's numbers
 * straight to the database and then finishing the draw with known winning numbers. Tests then read
 * the prize, claim it by its path, and count rows in the gateway, claim and ledger tables, because
 * a repeated claim gets the same answer as the first and only the rows show whether money went out
 * twice.
 */
#include "ServiceFixture.h"

#include <atomic>

#include "protocol/DrawReplies.h"
#include "server/draw/DrawNumbers.h"
#include "server/gateways/LedgerBillingGateway.h"
#include "server/gateways/LedgerMobileMoneyGateway.h"
#include "server/storage/Clock.h"

namespace brisko::testing {
namespace {

// The built-in mobile money, unreachable while `down` is set and saying no
// while `refusing` is.
class FlakyMobileMoney final : public MobileMoneyGateway {
 public:
  // Both flags are kept as references to the fixture's atomics, so flipping one changes the very
  // next payout without restarting the service.
  FlakyMobileMoney(Database& database, std::atomic<bool>& down, std::atomic<bool>& refusing)
      : mLedger(database), mDown(down), mRefusing(refusing) {}
  PayoutResult Pay(const PayoutRequest& request) override {
    // An unanswered call is an exception while a refusal is an ordinary result, and the service
    // treats them differently: the first leaves the claim in 'paying', the second turns it to
    // 'failed'. Down is tested first, so it wins when both flags are set. In either case the
    // ledger gateway is not reached and no payouts row is written.
    if (mDown) throw std::runtime_error("mobile money does not answer");
    if (mRefusing) return PayoutResult::NoWallet;
    return mLedger.Pay(request);
  }

 private:
  LedgerMobileMoneyGateway mLedger;
  std::atomic<bool>& mDown;
  std::atomic<bool>& mRefusing;
};

// The built-in billing, whose prize payouts (reloads and bill credits) fail
// or are refused alike; charges are left alone.
class FlakyBilling final : public BillingGateway {
 public:
  FlakyBilling(Database& database, std::atomic<bool>& down, std::atomic<bool>& refusing)
      : mLedger(database), mDown(down), mRefusing(refusing) {}
  BillingResult Charge(const BillingRequest& request) override { return mLedger.Charge(request); }
  void Refund(const BillingRequest& request) override { mLedger.Refund(request); }
  // The member pointer names the base class's virtual method, but it is called on mLedger, so the
  // call lands in the ledger's own Reload. Calling it on this object instead would come back here
  // without end.
  BillingResult Reload(const BillingRequest& request) override { return Payout(request, &BillingGateway::Reload); }
  BillingResult CreditBill(const BillingRequest& request) override {
    return Payout(request, &BillingGateway::CreditBill);
  }

 private:
  // One gate for both kinds of payout, so a reload and a bill credit fail under the same
  // conditions and with the same result. The flags are tested before the ledger is called, which
  // leaves billing_entries untouched on either failure.
  BillingResult Payout(const BillingRequest& request, BillingResult (BillingGateway::*pay)(const BillingRequest&)) {
    if (mDown) throw std::runtime_error("billing does not answer");
    if (mRefusing) return BillingResult::UnknownLine;
    return (mLedger.*pay)(request);
  }

  LedgerBillingGateway mLedger;
  std::atomic<bool>& mDown;
  std::atomic<bool>& mRefusing;
};

// Both the default outcome of RunDraw and the source of the matching numbers in Winner; a change
// here must keep the values clear of the fillers Winner counts down from 40.
const std::vector<int> kWinning{1, 2, 3, 4, 5, 6};

class PrizeDraw : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A skip inside the base SetUp returns only from that function, so it has to be tested again
    // here, or a service would be started for a skipped test.
    if (IsSkipped()) return;
    GatewayFactories gateways;
    // The factories capture the fixture, not the flags' values, which is how each gateway they
    // build ends up sharing the two atomics below.
    gateways.mobileMoney = [this](Database& db) {
      return std::make_unique<FlakyMobileMoney>(db, mPayoutsDown, mPayoutsRefused);
    };
    gateways.billing = [this](Database& db) {
      return std::make_unique<FlakyBilling>(db, mPayoutsDown, mPayoutsRefused);
    };
    StartService({}, gateways);
  }

  // The player holds these numbers in the draw, as if earned.
  void GiveNumbers(const std::string& draw, const std::string& mobile, const std::vector<int>& numbers) {
    // The entry belongs to a user id, not a mobile number, so callers log the player in before
    // giving numbers.
    const std::string user = UserIdOf(mobile);
    mService->database().Writes().RunAndWait([&](Connection& c) {
      // $3 is used for both points and earned: six numbers give an entry with 6 points, 6 of them
      // earned. The entry and its numbers go in through the same write.
      c.Run("INSERT INTO draw_entries (draw_id, user_id, points, earned, earned_day) VALUES ($1, $2, $3, $3, 'x')",
            {draw, user, std::int64_t(numbers.size())});
      for (int n : numbers) {
        c.Run("INSERT INTO draw_numbers (draw_id, user_id, number, earned_at) VALUES ($1, $2, $3, $4)",
              {draw, user, std::int64_t{n}, NowMicros()});
      }
    });
  }
  // Draws `winning`, as `admin draw run` does with numbers of its own.
  void RunDraw(const std::string& draw, const std::vector<int>& winning = kWinning) {
    mService->database().Writes().RunAndWait([&](Connection& c) {
      // The draw is closed before it is finished, both in one write. The prize for each count of
      // matches comes from the settings the tests compare against, so the expected amounts follow
      // the configuration.
      DrawStore::CloseDraw(c, draw);
      DrawStore::FinishDraw(c, draw, winning, mSettings.draw.prizesByMatches, NowMicros());
    });
  }
  // A player with a prize for `matches` numbers of kWinning; the token.
  std::string Winner(const std::string& mobile, int matches, const std::string& lineOptions = "") {
    // The line is registered before the login and the draw, so its kind is already known when the
    // prize is read. Leave the options empty for a player added earlier, as a second call for the
    // same mobile does.
    if (!lineOptions.empty()) {
      EXPECT_EQ(Admin("subscriber add --mobile " + mobile + " " + lineOptions).first, 0);
    }
    const std::string token = LoginAs(mobile);
    const std::string draw = OpenDraw();
    // Takes the first `matches` winning numbers and fills up to six from 40 downwards. With 3
    // matches the player holds 1, 2, 3, 40, 39, 38; with none, 40 down to 35, which still misses 1
    // to 6. `matches` must lie between 0 and 6, the size of kWinning.
    std::vector<int> numbers(kWinning.begin(), kWinning.begin() + matches);
    for (int n = 40; numbers.size() < 6; --n) numbers.push_back(n);
    GiveNumbers(draw, mobile, numbers);
    RunDraw(draw);
    return token;
  }

  // Uses EXPECT and an early return because ASSERT can't be used in a function that returns a
  // value. The body is returned even when the status is wrong, so the caller's own checks still
  // run and report.
  std::string Read(const std::string& path, const std::string& token, int status = 200) {
    auto reply = Get(path, token);
    EXPECT_TRUE(reply);
    if (!reply) return "";
    EXPECT_EQ(reply->status, status) << path << ": " << reply->body;
    return reply->body;
  }

  const PrizeDrawSettings& Paths() const { return mSettings.prizeDrawPaths; }
  // Atomic because the test flips them while the service that reads them is running. Both start
  // false, so payouts succeed until a test says otherwise.
  std::atomic<bool> mPayoutsDown{false};
  std::atomic<bool> mPayoutsRefused{false};
};
BRISKO_ON_BOTH_BACKENDS(PrizeDraw);

// The same paths are tried with and without a token: the missing login is answered 401 even though
// there is no draw to find, so it is reported ahead of the 404.
TEST_P(PrizeDraw, WithoutADrawEveryReadIsNotFound) {
  const std::string token = LoginAs("771234567");
  for (const std::string* path : {&Paths().getInfo, &Paths().getNumbers, &Paths().checkPrizes,
                                  &Paths().largePrizeRedeem, &Paths().smallPrizeReload, &Paths().smallPrizeCash}) {
    EXPECT_TRUE(Read(*path, token, 404).starts_with("NO|")) << *path;
    EXPECT_EQ(Get(*path, "")->status, 401) << *path;
  }
}

TEST_P(PrizeDraw, TheReadsGiveWhatThePanelShows) {
  const std::string token = LoginAs("771234567");
  const std::string first = OpenDraw("Week 1");
  GiveNumbers(first, "771234567", {1, 2, 3, 30, 31, 32});
  EXPECT_EQ(ReadDrawUserDetails(Read(Paths().getInfo, token))->prepaid, "1");
  auto numbers = ReadDrawNumbers(Read(Paths().getNumbers, token));
  ASSERT_TRUE(numbers);
  EXPECT_EQ(numbers->week, "Week 1");
  // An empty winning list is how a draw that is open but not yet drawn appears; the player's own
  // numbers are readable already.
  EXPECT_TRUE(numbers->winning.empty()) << "not drawn yet";
  EXPECT_EQ(numbers->current, (std::vector<std::string>{"1", "2", "3", "30", "31", "32"}));
  EXPECT_EQ(ReadDrawPrizes(Read(Paths().checkPrizes, token)).kind, DrawPrizes::Kind::NoPrize);

  RunDraw(first);
  numbers = ReadDrawNumbers(Read(Paths().getNumbers, token));
  EXPECT_EQ(numbers->winning, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  auto prizes = ReadDrawPrizes(Read(Paths().checkPrizes, token));
  ASSERT_EQ(prizes.kind, DrawPrizes::Kind::Prize);
  // The player holds 1, 2, 3, 30, 31, 32 against 1 to 6, so three match, and the amount is the
  // entry at index 3 of the prize table.
  EXPECT_EQ(prizes.matched, 3);
  EXPECT_EQ(prizes.amount, mSettings.draw.prizesByMatches[3]);
  EXPECT_EQ(prizes.earlierPrizes, 0);
  EXPECT_FALSE(prizes.large);
  EXPECT_FALSE(prizes.mobileMoney);

  // Next week: last week's numbers move over; the prize waits to be claimed.
  const std::string second = OpenDraw("Week 2");
  numbers = ReadDrawNumbers(Read(Paths().getNumbers, token));
  EXPECT_EQ(numbers->week, "Week 2");
  EXPECT_TRUE(numbers->winning.empty());
  // lastWeek carries the winning numbers of the previous draw, 1 to 6, not the 1, 2, 3, 30, 31, 32
  // the player held in it.
  EXPECT_EQ(numbers->lastWeek, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_TRUE(numbers->current.empty());
  GiveNumbers(second, "771234567", {1, 2, 3, 4, 30, 31});
  RunDraw(second);
  prizes = ReadDrawPrizes(Read(Paths().checkPrizes, token));
  EXPECT_EQ(prizes.matched, 4) << "the newest prize first";
  EXPECT_EQ(prizes.amount, mSettings.draw.prizesByMatches[4]);
  // Week 2 matches 1, 2, 3, 4 and becomes the prize on show, while the unclaimed three-match prize
  // of week 1 is folded into a count of one and its worth.
  EXPECT_EQ(prizes.earlierPrizes, 1);
  EXPECT_EQ(prizes.earlierWorth, mSettings.draw.prizesByMatches[3]);
  // A player who held no numbers sees no prize, although two draws have been finished.
  EXPECT_EQ(ReadDrawPrizes(Read(Paths().checkPrizes, LoginAs("761234567"))).kind, DrawPrizes::Kind::NoPrize);
}

// The claim path depends on both the line and the size of the prize. Three matches go to a prepaid
// line as a reload and to a postpaid one as a bill credit, through the same path; four matches
// with mobile money are paid in cash; five are a large prize, left for manual handling even though
// that player has mobile money.
TEST_P(PrizeDraw, APrizeIsPaidOnceThroughTheClaimOfItsKind) {
  const struct {
    const char* mobile;
    const char* line;
    int matches;
    bool large, mobileMoney;
    // A pointer to the settings member rather than a string, since the paths are read from the
    // running fixture's settings when the case is tried.
    const std::string PrizeDrawSettings::*pays;
    const char* paid;  // the gateway table that shows it, with a WHERE clause
  } cases[] = {
      {"771111111", "", 3, false, false, &PrizeDrawSettings::smallPrizeReload,
       "billing_entries WHERE kind = 'reload' AND mobile = '771111111' AND amount_cents = 10000"},
      {"772222222", "--line postpaid", 3, false, false, &PrizeDrawSettings::smallPrizeReload,
       "billing_entries WHERE kind = 'bill_credit' AND mobile = '772222222'"},
      {"773333333", "--mobile-money", 4, false, true, &PrizeDrawSettings::smallPrizeCash,
       "payouts WHERE mobile = '773333333' AND amount_cents = 100000"},
      {"774444444", "--mobile-money", 5, true, false, &PrizeDrawSettings::largePrizeRedeem,
       "prize_claims WHERE state = 'manual' AND mobile = '774444444' AND amount = 10000"},
  };
  for (const auto& c : cases) {
    const std::string token = Winner(c.mobile, c.matches, c.line);
    const auto prizes = ReadDrawPrizes(Read(Paths().checkPrizes, token));
    EXPECT_EQ(prizes.large, c.large) << c.mobile;
    EXPECT_EQ(prizes.mobileMoney, c.mobileMoney) << c.mobile;
    for (const std::string* other : {&Paths().smallPrizeReload, &Paths().smallPrizeCash, &Paths().largePrizeRedeem}) {
      // The wrong paths are tried first, while the prize is still unclaimed: each must answer 409
      // and leave the prize for the right path to pay.
      if (*other != Paths().*c.pays) {
        EXPECT_EQ(Read(*other, token, 409), "NO|the prize is claimed another way");
      }
    }
    EXPECT_EQ(Read(Paths().*c.pays, token), "01") << c.mobile;
    EXPECT_EQ(Read(Paths().*c.pays, token), "01") << "a repeated claim";
    // Two claims were answered "01", so only this count tells a repeated answer from a repeated
    // payment.
    EXPECT_EQ(Scalar(std::string("SELECT COUNT(*) FROM ") + c.paid), 1) << c.mobile << " is paid once";
    EXPECT_EQ(ReadDrawPrizes(Read(Paths().checkPrizes, token)).kind, DrawPrizes::Kind::NoPrize);
  }
  // The reload, the bill credit and the cash payout make three; the large prize is entered as
  // 'prize_manual' instead. Claims and replies hold whole units while the ledger holds cents, so
  // its 10000 becomes 1000000.
  EXPECT_EQ(Count("ledger", "entry = 'prize_paid'"), 3);
  EXPECT_EQ(Count("ledger", "entry = 'prize_manual' AND amount_cents = 1000000"), 1);
  EXPECT_EQ(mService->gatewayStore().Balance("771111111")->balanceCents, 10000) << "the reload";
}

TEST_P(PrizeDraw, RacingClaimsPayOnce) {
  const std::string token = Winner("771234567", 3);
  const std::string path = Paths().smallPrizeReload;
  const auto statuses = AllAtOnce(mService->Port(), 8, [&](httplib::Client& c, int) {
    return c.Get(path.c_str(), {{"Authorization", token}});
  });
  // The requests that lose the race get 200 as well, just as a later repeat would; the single
  // billing and ledger rows show that one of the eight paid.
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), 8);
  EXPECT_EQ(Count("billing_entries", "kind = 'reload'"), 1);
  EXPECT_EQ(Count("ledger", "entry = 'prize_paid'"), 1);
}

// The claim is stored as 'paying' before the gateway's answer is known, so a payout that throws
// leaves a row to continue from. The next request finishes that claim instead of opening another,
// and the one after it only repeats the answer.
TEST_P(PrizeDraw, APayoutThatGotNoAnswerIsPaidByTheNextClaim) {
  const std::string token = Winner("771234567", 3, "--mobile-money");
  mPayoutsDown = true;
  EXPECT_TRUE(Read(Paths().smallPrizeCash, token, 500).starts_with("NO|"));
  EXPECT_EQ(Count("prize_claims", "state = 'paying'"), 1);
  EXPECT_EQ(Count("payouts"), 0);
  // The claim in flight is still the prize to claim, through the same read.
  const auto shown = ReadDrawPrizes(Read(Paths().checkPrizes, token));
  EXPECT_EQ(shown.kind, DrawPrizes::Kind::Prize);
  EXPECT_EQ(shown.amount, 100);
  EXPECT_TRUE(shown.mobileMoney);
  mPayoutsDown = false;
  EXPECT_EQ(Read(Paths().smallPrizeCash, token), "01");
  EXPECT_EQ(Read(Paths().smallPrizeCash, token), "01");
  EXPECT_EQ(Count("payouts"), 1);
  EXPECT_EQ(Count("prize_claims", "state = 'paid'"), 1);
  EXPECT_EQ(Count("ledger", "entry = 'prize_paid'"), 1);
}

TEST_P(PrizeDraw, AClaimLeftPayingIsPaidBeforeANewerPrizeIsClaimed) {
  mPayoutsDown = true;
  EXPECT_EQ(Read(Paths().smallPrizeCash, Winner("771234567", 3, "--mobile-money"), 500).substr(0, 3), "NO|");
  // The next week's prize comes while the first is still being paid.
  const std::string token = Winner("771234567", 4);
  auto shown = ReadDrawPrizes(Read(Paths().checkPrizes, token));
  EXPECT_EQ(shown.kind, DrawPrizes::Kind::Prize);
  EXPECT_EQ(shown.amount, 100) << "the claim in flight is shown first";
  // The newer prize is not counted here, because it is not earlier than the claim on show.
  EXPECT_EQ(shown.earlierPrizes, 0);
  EXPECT_TRUE(shown.mobileMoney);

  mPayoutsDown = false;
  // One request settles one claim: this one pays the 100 left in flight, and the same path has to
  // be asked again for the 1000.
  EXPECT_EQ(Read(Paths().smallPrizeCash, token), "01");
  EXPECT_EQ(Count("payouts", "amount_cents = 10000"), 1) << "the first claim, paid with its own reference";
  shown = ReadDrawPrizes(Read(Paths().checkPrizes, token));
  EXPECT_EQ(shown.kind, DrawPrizes::Kind::Prize);
  EXPECT_EQ(shown.amount, 1000) << "then the newer prize";
  EXPECT_EQ(Read(Paths().smallPrizeCash, token), "01");
  EXPECT_EQ(Count("payouts", "amount_cents = 100000"), 1);
  EXPECT_EQ(ReadDrawPrizes(Read(Paths().checkPrizes, token)).kind, DrawPrizes::Kind::NoPrize);
  EXPECT_EQ(Count("ledger", "entry = 'prize_paid'"), 2);
}

// A refusal counts as settled just as a payment does, because the claim is closed and its prize
// released; a gateway that stays silent settles nothing and leaves the claim as it was.
TEST_P(PrizeDraw, TheRecoveryFinishesOrUndoesAClaimLeftPaying) {
  const struct {
    const char* mobile;
    bool down, refusing;  // the gateway when the recovery asks again
    const char* state;
    int settled, payouts;
    DrawPrizes::Kind shown;
  } cases[] = {
      {"771111111", false, false, "paid", 1, 1, DrawPrizes::Kind::NoPrize},
      {"772222222", false, true, "failed", 1, 0, DrawPrizes::Kind::Prize},  // the prize is free to claim again
      {"773333333", true, false, "paying", 0, 0, DrawPrizes::Kind::Prize},  // the next pass asks again
  };
  for (const auto& c : cases) {
    const std::string token = Winner(c.mobile, 3, "--mobile-money");
    // The claim must first get no answer, since that is what leaves it in 'paying'; the case's own
    // flags are set only afterwards, for the recovery to meet.
    mPayoutsDown = true;
    EXPECT_EQ(Read(Paths().smallPrizeCash, token, 500).substr(0, 3), "NO|") << c.mobile;
    mPayoutsDown = c.down;
    mPayoutsRefused = c.refusing;
    // Payouts of earlier cases stay in the table, so each case is judged by the difference: the
    // second starts from 1 and must add 0.
    const std::int64_t payoutsBefore = Count("payouts");
    // The time passed lies one microsecond ahead, and the claim made a moment ago is expected to
    // be picked up by this pass.
    EXPECT_EQ(mService->claimRecovery().RunOnce(NowMicros() + 1), c.settled) << c.mobile;
    EXPECT_EQ(Count("payouts") - payoutsBefore, c.payouts) << c.mobile;
    EXPECT_EQ(Count("prize_claims", "mobile = '" + std::string(c.mobile) + "' AND state = '" + c.state + "'"), 1)
        << c.mobile;
    EXPECT_EQ(ReadDrawPrizes(Read(Paths().checkPrizes, token)).kind, c.shown) << c.mobile;
    mPayoutsDown = false;
    mPayoutsRefused = false;
    // The claim that got no answer is finished by the next pass.
    mService->claimRecovery().RunOnce(NowMicros() + 1);
  }
  EXPECT_EQ(Count("prize_claims", "state = 'paying'"), 0);
  // The first case pays in its own pass and the third in the pass that ends its turn. The second
  // was closed as failed, so that later pass does not pay it.
  EXPECT_EQ(Count("payouts"), 2);
  EXPECT_EQ(Count("ledger", "entry = 'prize_paid'"), 2);
  EXPECT_EQ(Count("draw_prizes", "claim_id IS NULL"), 1) << "the refused claim's prize waits for a new claim";
}

// Each way a prize is paid, with its gateway refusing and then not
// answering: a refusal frees the prize for a new claim, no answer keeps the
// claim for the next one; either way the prize is paid once in the end.
TEST_P(PrizeDraw, APayoutRefusedOrUnansweredIsPaidOnceByALaterClaim) {
  const struct {
    const char* mobile;
    const char* line;
    const std::string PrizeDrawSettings::*pays;
    const char* paid;  // the gateway table that shows it, with a WHERE clause
  } channels[] = {
      {"771111111", "", &PrizeDrawSettings::smallPrizeReload,
       "billing_entries WHERE kind = 'reload' AND mobile = '771111111'"},
      {"772222222", "--line postpaid", &PrizeDrawSettings::smallPrizeReload,
       "billing_entries WHERE kind = 'bill_credit' AND mobile = '772222222'"},
      {"773333333", "--mobile-money", &PrizeDrawSettings::smallPrizeCash, "payouts WHERE mobile = '773333333'"},
  };
  for (const auto& c : channels) {
    SCOPED_TRACE(c.mobile);
    const std::string token = Winner(c.mobile, 3, c.line);
    // A FROM clause that already has its WHERE, so the checks below narrow it by appending AND
    // conditions.
    const std::string claims = std::string("prize_claims WHERE mobile = '") + c.mobile + "'";
    const auto count = [&](const std::string& from) { return Scalar("SELECT COUNT(*) FROM " + from); };

    mPayoutsRefused = true;
    // Both failures look alike to the player, a 500 with "NO|"; the state of the claim row is what
    // tells them apart.
    EXPECT_EQ(Read(Paths().*c.pays, token, 500).substr(0, 3), "NO|") << "refused";
    EXPECT_EQ(count(claims + " AND state = 'failed'"), 1);
    EXPECT_EQ(count(c.paid), 0);
    EXPECT_EQ(ReadDrawPrizes(Read(Paths().checkPrizes, token)).kind, DrawPrizes::Kind::Prize) << "free again";
    mPayoutsRefused = false;

    mPayoutsDown = true;
    EXPECT_EQ(Read(Paths().*c.pays, token, 500).substr(0, 3), "NO|") << "no answer";
    // The refused claim stays behind as 'failed' and this request opened a second one, so each
    // player ends with two claim rows, of which one gets paid.
    EXPECT_EQ(count(claims + " AND state = 'paying'"), 1);
    EXPECT_EQ(ReadDrawPrizes(Read(Paths().checkPrizes, token)).kind, DrawPrizes::Kind::Prize) << "in flight";
    mPayoutsDown = false;

    // The gateway answers again, and this request completes the claim in 'paying' rather than
    // starting a third.
    EXPECT_EQ(Read(Paths().*c.pays, token), "01");
    EXPECT_EQ(Read(Paths().*c.pays, token), "01") << "a repeated claim";
    EXPECT_EQ(count(c.paid), 1) << "paid once";
    EXPECT_EQ(count(claims + " AND state = 'paid'"), 1);
    EXPECT_EQ(ReadDrawPrizes(Read(Paths().checkPrizes, token)).kind, DrawPrizes::Kind::NoPrize);
  }
  // One entry for each of the three channels; neither the refusals nor the silent attempts leave a
  // 'prize_paid' entry.
  EXPECT_EQ(Count("ledger", "entry = 'prize_paid'"), 3);
}

}  // namespace
}  // namespace brisko::testing
