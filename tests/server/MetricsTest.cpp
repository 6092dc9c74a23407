/*
 * Scrapes the metrics page, sets off a known series of events, scrapes again and checks how far
 * each series moved. Working with differences keeps counts from before the first scrape out of the
 * result. ReadScrape turns the page into a map from series to value, in which a series that is
 * absent reads as 0. The fixture puts in a billing gateway that fails once a shared flag is set,
 * so the purchase that billing itself refuses has to come before the flag is set.
 */
#include <atomic>
#include <map>
#include <sstream>

#include "ServiceFixture.h"
#include "server/gateways/LedgerBillingGateway.h"
#include "server/storage/Clock.h"
#include "server/storage/GatewayStore.h"
#include "server/storage/WalletStore.h"

namespace brisko::testing {
namespace {

// The built-in billing that can be made unreachable.
class SwitchableBilling final : public BillingGateway {
 public:
  SwitchableBilling(Database& database, std::atomic<bool>& down) : mLedger(database), mDown(down) {}
  BillingResult Charge(const BillingRequest& request) override {
    // Thrown before the ledger is touched, so an unreachable charge books nothing. It counts as
    // "failed", whereas a charge the ledger turns down counts as "refused". The other calls ignore
    // the flag.
    if (mDown) throw std::runtime_error("billing is unreachable");
    return mLedger.Charge(request);
  }
  void Refund(const BillingRequest& request) override { mLedger.Refund(request); }
  BillingResult Reload(const BillingRequest& request) override { return mLedger.Reload(request); }
  BillingResult CreditBill(const BillingRequest& request) override { return mLedger.CreditBill(request); }

 private:
  LedgerBillingGateway mLedger;
  // A reference to the fixture's flag, so a test can switch billing off while the service owns the
  // gateway.
  std::atomic<bool>& mDown;
};

// A scraped page: every sample by its series ("name{labels}"), and the
// families its TYPE lines name.
struct Scrape {
  // The key is the series exactly as printed, so a lookup must give the labels in the page's
  // order.
  std::map<std::string, double> samples;
  std::map<std::string, std::string> types;
  std::string text;

  [[nodiscard]] double operator[](const std::string& series) const {
    const auto it = samples.find(series);
    // A labelled series may first appear with its first event, so absence counts as 0. Where
    // presence itself matters, the tests ask samples.contains instead.
    return it == samples.end() ? 0 : it->second;
  }
};

Scrape ReadScrape(const std::string& text) {
  Scrape scrape;
  scrape.text = text;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.starts_with("# TYPE ")) {
      // Skips the seven characters of "# TYPE ", leaving the family's name and its type.
      std::istringstream words(line.substr(7));
      std::string name, type;
      words >> name >> type;
      scrape.types[name] = type;
    } else if (!line.empty() && line[0] != '#') {
      // The value follows the last space, as label values may contain spaces themselves. This
      // relies on samples without a trailing timestamp, which would be taken for the value.
      const std::size_t space = line.rfind(' ');
      scrape.samples[line.substr(0, space)] = std::stod(line.substr(space + 1));
    }
  }
  return scrape;
}

class MetricsScrape : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be checked here
    // before a service is started.
    if (IsSkipped()) return;
    GatewayFactories gateways;
    gateways.billing = [this](Database& db) { return std::make_unique<SwitchableBilling>(db, mBillingDown); };
    StartService(
        [](ServiceSettings& s) {
          // Port 0 lets the system pick a free port, which MetricsPort() then reports.
          s.metricsListen = "127.0.0.1:0";
          s.loginsPerNumber = 2;
        },
        gateways);
  }

  Scrape ScrapeNow() {
    httplib::Client client("127.0.0.1", mService->MetricsPort());
    const auto reply = client.Get("/metrics");
    EXPECT_TRUE(reply) << "no answer from the metrics page";
    // ASSERT macros cannot be used in a function that returns a value, so a missing reply is
    // reported above and an empty scrape returned.
    if (!reply) return {};
    EXPECT_EQ(reply->status, 200);
    EXPECT_TRUE(reply->get_header_value("Content-Type").starts_with("text/plain; version=0.0.4"));
    return ReadScrape(reply->body);
  }

  std::atomic<bool> mBillingDown{false};
};
BRISKO_ON_BOTH_BACKENDS(MetricsScrape);

TEST_P(MetricsScrape, EveryFamilyIsScrapedAndMovesWithItsEvent) {
  const Scrape before = ScrapeNow();
  // Looks for the TYPE lines and not for samples, since a family with labels may have no sample
  // before its first event.
  for (const char* family :
       {"brisko_http_requests_total", "brisko_http_request_seconds", "brisko_http_open_connections",
        "brisko_write_queue_depth", "brisko_write_commit_seconds", "brisko_database_reconnects_total",
        "brisko_database_errors_total", "brisko_gateway_calls_total", "brisko_gateway_call_seconds",
        "brisko_sms_sent_total", "brisko_sms_refused_total", "brisko_ledger_entries_total",
        "brisko_ledger_amount_cents_total"}) {
    EXPECT_TRUE(before.types.contains(family)) << family << " is missing from\n" << before.text;
  }

  // Logins: two SMS sent, the third refused by the number's limit.
  const std::string token = LoginAs("771234567");
  // The leading 0 makes no other number of it: together with LoginAs this is the second SMS, and
  // the next request exceeds loginsPerNumber = 2.
  ASSERT_EQ(PostForm("/v2/user", {{"mobile", "0771234567"}})->status, 201);
  ASSERT_EQ(PostForm("/v2/user", {{"mobile", "0771234567"}})->status, 500);
  // A paid revive billing refuses (no balance), one it cannot reach, and a
  // coin revive in the ledger.
  const std::string session = StartPlay(token);
  const Form pack{{"play_session", session}, {"package", "29"}, {"timestamp", "1/2/2027 3:04:05 PM"}};
  EXPECT_EQ(PostForm("/v2/reviev/activate", pack, token)->status, 406);
  mBillingDown = true;
  // Differs from the first purchase in its timestamp alone, and reaches billing as a purchase of
  // its own.
  const Form again{{"play_session", session}, {"package", "29"}, {"timestamp", "1/2/2027 3:04:06 PM"}};
  EXPECT_EQ(PostForm("/v2/reviev/activate", again, token)->status, 500);
  // Billing is still down here, so this also shows that a coin revive does without it.
  EXPECT_EQ(PostForm("/v2/reviev/coins", {{"play_session", session}}, token)->status, 200);
  // A prize paid, as the claim records it.
  mService->database().Writes().RunAndWait([&](Connection& c) {
    WalletStore::Record(c, UserIdOf("771234567"), {0, "prize_paid", "", 0, 0, 10000, "claim-1", NowMicros()});
  });
  // A statement that fails.
  EXPECT_THROW(mService->database().Read()->Run("SELECT nothing FROM no_such_table", {}), SqlError);

  // Has to stay in scope until the next scrape, which must find its connection open. The status of
  // its reply does not matter.
  httplib::Client kept("127.0.0.1", mService->Port());
  kept.set_keep_alive(true);
  ASSERT_TRUE(kept.Get("/v3/v1/xyz"));

  const Scrape after = ScrapeNow();
  const auto moved = [&](const std::string& series) { return after[series] - before[series]; };
  EXPECT_EQ(moved(R"(brisko_http_requests_total{method="POST",route="/v2/user",status="201"})"), 2);
  EXPECT_EQ(moved(R"(brisko_http_requests_total{method="POST",route="/v2/user",status="500"})"), 1);
  EXPECT_EQ(moved(R"(brisko_http_requests_total{method="POST",route="/v2/user/login/{}",status="200"})"), 1);
  // Three requests whatever their status: two answered 201 and one 500.
  EXPECT_EQ(moved(R"(brisko_http_request_seconds_count{method="POST",route="/v2/user"})"), 3);
  // Buckets are cumulative, so "+Inf" holds all requests of the route. This is a total and not a
  // difference, hence "at least".
  EXPECT_GE(after[R"(brisko_http_request_seconds_bucket{method="POST",route="/v2/user",le="+Inf"})"], 3);
  EXPECT_EQ(after.text.find("771234567"), std::string::npos) << "a mobile number in the metrics";
  EXPECT_GE(after["brisko_http_open_connections"], 1) << "a kept-alive client";

  // Which writer commits a job is left open, so the commits are summed over the writers.
  double commits = 0;
  for (int w = 0; w < mService->database().Writes().Writers(); ++w) {
    const std::string writer = std::to_string(w);
    EXPECT_TRUE(after.samples.contains(R"(brisko_write_queue_depth{writer=")" + writer + R"("})"));
    commits += moved(R"(brisko_write_commit_seconds_count{writer=")" + writer + R"("})");
  }
  EXPECT_GE(commits, 6) << "logins, PIN, start, purchases, revive, prize";

  EXPECT_GE(moved(R"(brisko_database_errors_total{kind="other"})"), 1);
  EXPECT_TRUE(after.samples.contains("brisko_database_reconnects_total"));

  EXPECT_EQ(moved(R"(brisko_gateway_calls_total{gateway="directory",outcome="refused"})"), 1)
      << "an unknown number, then provisioned in dev";
  EXPECT_GE(moved(R"(brisko_gateway_calls_total{gateway="directory",outcome="ok"})"), 2);
  EXPECT_EQ(moved(R"(brisko_gateway_calls_total{gateway="sms",outcome="ok"})"), 2);
  EXPECT_EQ(moved(R"(brisko_gateway_calls_total{gateway="billing",outcome="refused"})"), 1);
  EXPECT_GE(moved(R"(brisko_gateway_calls_total{gateway="billing",outcome="failed"})"), 1);
  EXPECT_GE(moved(R"(brisko_gateway_call_seconds_count{gateway="billing"})"), 2);

  EXPECT_EQ(moved("brisko_sms_sent_total"), 2);
  EXPECT_EQ(moved(R"(brisko_sms_refused_total{limit="per_number"})"), 1);

  EXPECT_EQ(moved(R"(brisko_ledger_entries_total{entry="coin_revive"})"), 1);
  EXPECT_EQ(moved(R"(brisko_ledger_entries_total{entry="prize_paid"})"), 1);
  EXPECT_EQ(moved(R"(brisko_ledger_amount_cents_total{entry="prize_paid"})"), 10000);
  // No pack was paid for in this test, so the series is checked for presence, not movement.
  EXPECT_TRUE(after.samples.contains(R"(brisko_ledger_entries_total{entry="data_pack"})"));
}

TEST_P(MetricsScrape, ThePageIsOffWithoutAnAddressAndApartFromThePlayersPort) {
  EXPECT_EQ(Get("/metrics")->status, 404) << "the players' port has no metrics";
  // Starts again without the settings change made in SetUp, so no metrics address is set.
  StartService();
  EXPECT_EQ(mService->MetricsPort(), 0) << "off unless an address is set";
}

}  // namespace
}  // namespace brisko::testing
