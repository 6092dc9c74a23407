// The service against a PostgreSQL server that goes away and comes back:
// a stop and start, and ended backends. The server is the test's own, so
// stopping it disturbs no other test.

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <regex>
#include <thread>

#include "ServiceFixture.h"
#include "protocol/Replies.h"
#include "server/metrics/ServiceMetrics.h"
#include "server/storage/PostgresConnection.h"
#include "tests/support/LogErrors.h"
#include "tests/support/Waiting.h"

namespace brisko::testing {
namespace {

using namespace std::chrono_literals;

std::pair<int, std::string> Shell(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = pclose(pipe);
  return {WEXITSTATUS(status), output};
}

// A throw-away server from scripts/start-postgres, removed at the end.
class OwnPostgres {
 public:
  OwnPostgres() {
    const auto [code, output] = Shell("'" BRISKO_SCRIPTS_DIR "/start-postgres'");
    std::smatch match;
    if (code != 0 ||
        !std::regex_search(output, match, std::regex("BRISKO_TEST_PG=([^;]+);[^]*BRISKO_PG_DATA=([^;]+);"))) {
      throw std::runtime_error("start-postgres failed: " + output);
    }
    url = match[1];
    data = match[2];
  }
  ~OwnPostgres() { Shell("BRISKO_PG_DATA='" + data + "' '" BRISKO_SCRIPTS_DIR "/stop-postgres'"); }
  OwnPostgres(const OwnPostgres&) = delete;
  OwnPostgres& operator=(const OwnPostgres&) = delete;

  // pg_ctl as the server's owner; `restart` of a stopped server starts it
  // with the options it first had.
  void PgCtl(const std::string& args) const {
    const char* bin = std::getenv("BRISKO_PG_BIN");
    const std::string pgCtl = std::string(bin != nullptr ? bin : "/usr/lib/postgresql/15/bin") + "/pg_ctl";
    const std::string asOwner = Shell("id -un").second == "postgres\n" ? "" : "runuser -u postgres -- ";
    const auto [code, output] = Shell(asOwner + pgCtl + " -D '" + data + "/db' -l '" + data + "/server.log' " + args);
    ASSERT_EQ(code, 0) << "pg_ctl " << args << ": " << output;
  }

  std::string url;
  std::string data;
};

class DatabaseOutageTest : public ServiceTest {
 protected:
  static void SetUpTestSuite() {
    if (PostgresAvailable()) sServer = std::make_unique<OwnPostgres>();
  }
  static void TearDownTestSuite() { sServer.reset(); }
  [[nodiscard]] std::string PostgresServer() const override { return sServer ? sServer->url : ""; }

  void SetUp() override {
    ServiceTest::SetUp();
    if (IsSkipped()) return;
    // Several writers, so that players sit on different connections.
    StartService([](ServiceSettings& s) { s.postgresWriters = 4; });
    for (int i = 0; i < 16; ++i) mTokens.push_back(LoginAs("07710000" + std::to_string(10 + i)));
  }

  // The version check's status and its "database" field.
  std::pair<int, std::string> Health() {
    auto reply = Get(mSettings.healthPath);
    if (!reply) return {0, ""};
    const auto body = nlohmann::json::parse(reply->body, nullptr, false);
    return {reply->status, body.is_object() ? body.value("database", "") : ""};
  }

  // Every player starts and ends a run and reads its draw points; the
  // calls not answered as they should be, as "call status".
  std::vector<std::string> EveryPlayerPlays() {
    std::vector<std::string> failed;
    for (const std::string& token : mTokens) {
      auto start = Post("/v2/play", "", token);
      const auto session = start ? ReadReply<FromJsonOBStart>(start->body) : ReplyRead<FromJsonOBStart>{};
      if (!start || start->status != 201 || !session) {
        failed.push_back("start " + std::to_string(start ? start->status : 0));
        continue;
      }
      if (const int end = EndRun(token, session.record->play_session, 10); end != 200) {
        failed.push_back("end " + std::to_string(end));
      }
      auto points = Get("/v2/reviev/drawpoints", token);  // a read on a pooled connection
      if (!points || points->status != 200) failed.push_back("points " + std::to_string(points ? points->status : 0));
    }
    return failed;
  }

  static std::unique_ptr<OwnPostgres> sServer;
  std::vector<std::string> mTokens;
};

std::unique_ptr<OwnPostgres> DatabaseOutageTest::sServer;

TEST_P(DatabaseOutageTest, AStoppedServerIsReportedAndEveryCallWorksOnceItIsBack) {
  const std::uint64_t reconnectsBefore = Metrics().database.reconnects.Value();
  ASSERT_TRUE(EveryPlayerPlays().empty());
  EXPECT_EQ(Health(), std::make_pair(200, std::string("ok")));

  // Players keep starting runs throughout; every start answered 201 must be
  // in the database at the end.
  std::atomic<bool> stop = false;
  std::atomic<bool> recovered = false;
  std::mutex mutex;
  std::vector<std::string> acknowledged;
  std::vector<int> failedAfterRecovery;
  std::thread players([&] {
    httplib::Client client("127.0.0.1", mService->Port());
    client.set_read_timeout(10, 0);
    for (std::size_t i = 0; !stop; ++i) {
      const bool after = recovered;
      const httplib::Headers headers{{"Authorization", mTokens[i % mTokens.size()]}};
      auto start = client.Post("/v2/play", headers, "", "application/x-www-form-urlencoded");
      std::lock_guard lock(mutex);
      if (start && start->status == 201) {
        acknowledged.push_back(ReadReply<FromJsonOBStart>(start->body).record->play_session);
      } else if (after) {
        failedAfterRecovery.push_back(start ? start->status : 0);
      }
    }
  });

  // A start whose COMMIT was on its way when the server stopped is
  // answered 500 (it may have committed) and logged.
  ExpectLogErrors lostCommit("after COMMIT was sent");
  sServer->PgCtl("-m fast -w stop");
  EXPECT_TRUE(PollUntil([&] { return Health() == std::make_pair(503, std::string("down")); }, 5s,
                        "the version check answering 503 with the database down"));
  auto start = Post("/v2/play", "", mTokens[0]);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->status, 500);

  sServer->PgCtl("-w -t 30 restart");
  EXPECT_TRUE(PollUntil([&] { return Health() == std::make_pair(200, std::string("ok")); }, 5s,
                        "the version check answering 200 with the database ok"));
  recovered = true;
  std::this_thread::sleep_for(300ms);
  stop = true;
  players.join();

  EXPECT_EQ(EveryPlayerPlays(), std::vector<std::string>{});
  EXPECT_EQ(failedAfterRecovery, std::vector<int>{});
  ASSERT_FALSE(acknowledged.empty());
  std::string ids;
  for (const std::string& id : acknowledged) ids += (ids.empty() ? "'" : ", '") + id + "'";
  EXPECT_EQ(Count("play_sessions", "id IN (" + ids + ")"), static_cast<std::int64_t>(acknowledged.size()));
  EXPECT_GT(mService->database().Counters().reconnects.load(), 0U);
  EXPECT_GT(Metrics().database.reconnects.Value(), reconnectsBefore) << "the reconnects are published";
}

TEST_P(DatabaseOutageTest, EndedBackendsAreReplacedWithoutAFailedCall) {
  ASSERT_TRUE(EveryPlayerPlays().empty());
  const auto errorsBefore = mService->database().Counters().errors.load();

  // As an operator, an idle-session time-out or a fail-over does: every
  // backend of the service ends, the service's connections stay open.
  PostgresConnection admin(sServer->url);
  std::string pids;
  admin.Run("SELECT pid FROM pg_stat_activity WHERE backend_type = 'client backend' AND pid <> pg_backend_pid()", {},
            [&](const SqlRow& row) { pids += (pids.empty() ? "" : ", ") + std::to_string(row.Int(0)); });
  ASSERT_FALSE(pids.empty());
  const std::string ended = "FROM pg_stat_activity WHERE pid IN (" + pids + ")";
  admin.Run("SELECT pg_terminate_backend(pid) " + ended);
  ASSERT_TRUE(PollUntil([&] { return admin.QueryInt("SELECT COUNT(*) " + ended) == 0; }, 5s, "the ended backends gone"));

  EXPECT_EQ(EveryPlayerPlays(), std::vector<std::string>{});
  EXPECT_EQ(Health(), std::make_pair(200, std::string("ok")));
  EXPECT_GT(mService->database().Counters().errors.load(), errorsBefore);
}

// The open draw is read once a second at an end of play; a read that
// failed in the outage must not leave the ends just after it without
// their draw point.
TEST_P(DatabaseOutageTest, TheFirstEndAfterAnOutageEarnsItsDrawPoint) {
  OpenDraw();
  const std::string& token = mTokens[0];
  const std::string inOutage = StartPlayAgo(token, 600);
  const std::string after = StartPlayAgo(token, 600);

  sServer->PgCtl("-m fast -w stop");
  EXPECT_EQ(EndRun(token, inOutage, mSettings.draw.minScore), 500);
  sServer->PgCtl("-w -t 30 restart");
  ASSERT_TRUE(PollUntil([&] { return Health().first == 200; }, 5s, "the database back"));

  EXPECT_EQ(EndRun(token, after, mSettings.draw.minScore), 200);
  EXPECT_EQ(ReadReply<FromJsonOBVexaPoints>(Get("/v2/reviev/drawpoints", token)->body).record->drawpoints, 1);
}

// A batch whose connection is lost before its COMMIT went out committed
// nothing, so it runs again on a new connection; one that keeps losing it
// is answered with the failure.
TEST_P(DatabaseOutageTest, AJobWhoseConnectionIsLostBeforeCommitRunsAgain) {
  struct Case {
    int losses;  // how many of the job's runs end their own backend
    bool answeredOk;
  };
  for (const Case c : {Case{1, true}, Case{100, false}}) {
    SCOPED_TRACE(c.losses);
    const std::string id = "lost-" + std::to_string(c.losses);
    int runs = 0;
    std::exception_ptr error;
    try {
      mService->database().Writes().RunAndWait([&](Connection& connection) {
        connection.Run("INSERT INTO subscribers (mobile, line_type, created_at) VALUES ($1, 'prepaid', 0)", {id});
        if (runs++ < c.losses) connection.Run("SELECT pg_terminate_backend(pg_backend_pid())");
      });
    } catch (...) {
      error = std::current_exception();
    }
    EXPECT_EQ(error == nullptr, c.answeredOk);
    EXPECT_EQ(Count("subscribers", "mobile = '" + id + "'"), c.answeredOk ? 1 : 0);
    EXPECT_EQ(runs, c.answeredOk ? 2 : 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, DatabaseOutageTest, ::testing::Values(Backend::Postgres), BackendName);

}  // namespace
}  // namespace brisko::testing
