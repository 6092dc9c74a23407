#include "ServiceFixture.h"
#include "ServiceProcess.h"

#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <latch>
#include <thread>

#include "server/auth/Jwt.h"
#include "server/storage/Clock.h"
#include "server/storage/Database.h"
#include "server/storage/DrawStore.h"
#include "server/storage/WalletStore.h"
#include "tests/support/Waiting.h"

namespace brisko::testing {
namespace {

constexpr int kPlayers = 100;
const std::vector<int> kWinning{1, 2, 3, 4, 5, 6};

// Prize claims cut off by kill -9, with `brisko-service serve` as its own
// process on a real database.
class ClaimCrash : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres && !PostgresAvailable()) GTEST_SKIP() << "BRISKO_TEST_PG is not set";
    mDir = MakeTempDir();
    mDatabase = std::make_unique<TestDatabase>(GetParam(), mDir);
    mSettings = TestSettings(mDir, mDatabase->Url());
  }
  void TearDown() override {
    mDb.reset();
    mDatabase.reset();
    if (!mDir.empty()) std::filesystem::remove_all(mDir);
  }

  std::string UserOf(int player) const { return "claimer-" + std::to_string(player); }

  // Prepaid players (made once) with a prize each in a new draw of their
  // own, written as the draw would be; their tokens.
  std::vector<std::string> GivePrizes(int round) {
    Database& db = Db();
    const std::string draw = "draw-" + std::to_string(round);
    const std::int64_t now = NowMicros();
    db.Writes().RunAndWait([&](Connection& c) {
      DrawStore::OpenDraw(c, draw, "Week " + std::to_string(round), now);
      for (int p = 0; p < kPlayers; ++p) {
        const std::string mobile = std::to_string(770000000 + p);
        if (round == 0) {
          c.Run("INSERT INTO subscribers (mobile, line_type, created_at) VALUES ($1, 'prepaid', 0)", {mobile});
          c.Run("INSERT INTO billing_accounts (mobile, balance_cents) VALUES ($1, 0)", {mobile});
          c.Run("INSERT INTO users (id, mobile, name, is_prepaid, is_postpaid, created_at) VALUES ($1, $2, $2, 1, 0, 0)",
                {UserOf(p), mobile});
        }
        c.Run("INSERT INTO draw_entries (draw_id, user_id, points, earned, earned_day) VALUES ($1, $2, 6, 6, 'x')",
              {draw, UserOf(p)});
        for (int n : {1, 2, 3, 38, 39, 40}) {
          c.Run("INSERT INTO draw_numbers (draw_id, user_id, number, earned_at) VALUES ($1, $2, $3, $4)",
                {draw, UserOf(p), std::int64_t{n}, now});
          LedgerEntry earned;
          earned.entry = "draw_point_earned";
          earned.drawPoints = 1;
          earned.reference = std::to_string(n);
          earned.at = now;
          WalletStore::Record(c, UserOf(p), earned);
        }
      }
      DrawStore::CloseDraw(c, draw);
      DrawStore::FinishDraw(c, draw, kWinning, mSettings.draw.prizesByMatches, now);
    });
    const Jwt jwt(mSettings.jwtSecret);
    std::vector<std::string> tokens;
    for (int p = 0; p < kPlayers; ++p) tokens.push_back(jwt.Sign(UserOf(p), 0, now / 1'000'000));
    return tokens;
  }

  Database& Db() {
    if (!mDb) mDb = Database::Open(mDatabase->Url());
    return *mDb;
  }
  std::int64_t Scalar(const std::string& sql) { return Db().Read()->QueryInt(sql).value_or(-1); }

  // Every player claims a reload at once; the service is killed as soon as
  // `claimsBeforeKill` of them have been taken (a claim is written as paying
  // before it is paid), or after a bound if they never are.
  void ClaimAndKill(ServiceProcess& service, const std::vector<std::string>& tokens, std::int64_t claimsBeforeKill) {
    const std::int64_t before = Scalar("SELECT COUNT(*) FROM prize_claims");
    std::latch ready(kPlayers + 1);
    std::vector<std::thread> claimers;
    for (int p = 0; p < kPlayers; ++p) {
      claimers.emplace_back([&, p] {
        httplib::Client client("127.0.0.1", service.port);
        client.set_connection_timeout(std::chrono::seconds(5));
        client.set_read_timeout(std::chrono::seconds(5));
        ready.arrive_and_wait();
        (void)client.Get(mSettings.prizeDrawPaths.smallPrizeReload.c_str(), {{"Authorization", tokens[p]}});
      });
    }
    ready.arrive_and_wait();
    // Polled without sleeping: a claim may be paid within a millisecond.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Scalar("SELECT COUNT(*) FROM prize_claims") - before < claimsBeforeKill) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "fewer than " << claimsBeforeKill << " claims were taken in 10 s";
        break;
      }
    }
    EXPECT_TRUE(WIFSIGNALED(service.Signal(SIGKILL)));
    for (auto& claimer : claimers) claimer.join();
  }

  std::filesystem::path mDir;
  std::unique_ptr<TestDatabase> mDatabase;
  ServiceSettings mSettings;
  std::unique_ptr<Database> mDb;
};
BRISKO_ON_BOTH_BACKENDS(ClaimCrash);

TEST_P(ClaimCrash, EveryClaimCutOffByKillNineIsFinishedAfterTheRestart) {
  // The kill lands from the first claim taken to nearly the last: rounds
  // with later kills until they have left some claims paying.
  constexpr std::int64_t kClaimsBeforeKill[] = {1, 10, 30, 50, 70, 90, 1, 20, 40, 60, 80};
  std::int64_t cutOff = 0;
  for (int round = 0; round < static_cast<int>(std::size(kClaimsBeforeKill)) && cutOff < 10; ++round) {
    const std::vector<std::string> tokens = GivePrizes(round);
    {
      ServiceProcess service(mDir, mDatabase->Url());
      ClaimAndKill(service, tokens, kClaimsBeforeKill[round]);
    }
    const std::int64_t paying = Scalar("SELECT COUNT(*) FROM prize_claims WHERE state = 'paying'");
    cutOff += paying;

    ServiceProcess restarted(mDir, mDatabase->Url());
    EXPECT_TRUE(PollUntil([&] { return Scalar("SELECT COUNT(*) FROM prize_claims WHERE state = 'paying'") == 0; },
                          std::chrono::seconds(20), "the restarted service settling the claims left paying"))
        << paying << " claims were left paying in round " << round;
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM prize_claims WHERE state = 'failed'"), 0) << "billing refuses no reload";
    // No prize is lost: each is claimed and paid, or still there to claim.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM draw_prizes p WHERE p.claim_id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
                     "prize_claims c WHERE c.id = p.claim_id AND c.state = 'paid')"),
              0);
#ifdef BRISKO_CHECK_LEDGER_EXE
    const std::filesystem::path report = mDir / "check-ledger.txt";
    const std::string command = std::string(BRISKO_CHECK_LEDGER_EXE) + " --config '" + BRISKO_CONFIG_FILE + "' --db '" +
                                mDatabase->Url() + "' > '" + report.string() + "' 2>&1";
    const int checked = std::system(command.c_str());
    std::ifstream in(report);
    EXPECT_EQ(checked, 0) << std::string(std::istreambuf_iterator<char>(in), {});
#endif
    EXPECT_TRUE(WIFEXITED(restarted.Signal(SIGTERM)));
  }
  EXPECT_GT(cutOff, 0) << "no kill landed while claims were being paid";
}

}  // namespace
}  // namespace brisko::testing
