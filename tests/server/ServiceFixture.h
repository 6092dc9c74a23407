#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/FormEncoding.h"
#include "server/GameService.h"

namespace brisko::testing {

enum class Backend { Sqlite, Postgres };
inline void PrintTo(Backend b, std::ostream* os) { *os << (b == Backend::Sqlite ? "SQLite" : "PostgreSQL"); }

// A database of its own for one test: a temporary SQLite file, or a fresh
// schema on the PostgreSQL server `postgresUrl` (empty: BRISKO_TEST_PG).
class TestDatabase {
 public:
  TestDatabase(Backend backend, const std::filesystem::path& dir, const std::string& postgresUrl = "");
  ~TestDatabase();
  [[nodiscard]] const std::string& Url() const { return mUrl; }

 private:
  std::string mUrl;
  std::string mAdminUrl;
  std::string mSchema;
};

[[nodiscard]] bool PostgresAvailable();
[[nodiscard]] std::filesystem::path MakeTempDir();
// The repository's settings with test paths: quick caches, files in `dir`.
[[nodiscard]] ServiceSettings TestSettings(const std::filesystem::path& dir, const std::string& dbUrl);

// Polls `done` every few milliseconds for up to `limit`; whether it came true.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::milliseconds(2000));

// Runs `brisko-service admin ARGS` on a database, working in `dir`; the
// exit code and what it printed (both streams).
std::pair<int, std::string> RunAdmin(const std::filesystem::path& dir, const std::string& dbUrl,
                                     const std::string& args);

// `count` requests sent together, each from a client of its own, released
// at once; their statuses (0 for no answer), in the order of `send`'s index.
std::vector<int> AllAtOnce(std::uint16_t port, int count,
                           const std::function<httplib::Result(httplib::Client&, int)>& send);

// The real service on a free loopback port, over real HTTP, on each back end.
class ServiceTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The PostgreSQL server the test's schema is made on (empty: BRISKO_TEST_PG).
  [[nodiscard]] virtual std::string PostgresServer() const { return ""; }

  // Starts (or restarts) the service with adjusted settings, and other
  // operator gateways than the built-in ones.
  void StartService(const std::function<void(ServiceSettings&)>& adjust = {}, const GatewayFactories& gateways = {});

  httplib::Result Post(const std::string& path, const std::string& body, const std::string& token = "");
  httplib::Result PostForm(const std::string& path, const Form& form, const std::string& token = "");
  httplib::Result Get(const std::string& path, const std::string& token = "");

  // The PIN last sent to a number, from the SMS outbox.
  [[nodiscard]] std::string LastPin(const std::string& internationalMobile);
  // Logs a number in (login, PIN, and a nickname if given); the token.
  std::string LoginAs(const std::string& mobile, const std::string& nickname = "");
  std::string StartPlay(const std::string& token);
  // A session started `seconds` ago, as if the player had been playing.
  std::string StartPlayAgo(const std::string& token, int seconds);
  // Blocks or unblocks a player as another process would (the admin
  // command): in the database, seen by the service through its change feed.
  void SetBlockedElsewhere(const std::string& mobile, bool blocked);
  // Ends a runner session with a correct hash; the status.
  int EndRun(const std::string& token, const std::string& session, std::int64_t score);
  // COUNT(*) of a table, optionally with a WHERE clause of fixed text.
  std::int64_t Count(const std::string& table, const std::string& where = "");
  // The integer a query of fixed text gives (-1 without a row).
  std::int64_t Scalar(const std::string& sql);
  std::pair<int, std::string> Admin(const std::string& args) { return RunAdmin(mDir, mDatabase->Url(), args); }
  [[nodiscard]] std::string UserIdOf(const std::string& mobile);
  // Opens a prize draw, as `admin draw open` does; its id.
  std::string OpenDraw(const std::string& label = "Week 1");

  std::filesystem::path mDir;
  std::unique_ptr<TestDatabase> mDatabase;
  ServiceSettings mSettings;
  std::unique_ptr<GameService> mService;
  std::unique_ptr<httplib::Client> mClient;
};

std::string BackendName(const ::testing::TestParamInfo<Backend>& info);

#define BRISKO_ON_BOTH_BACKENDS(Suite)                                                                                  \
  INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                                             \
                           ::testing::Values(::brisko::testing::Backend::Sqlite, ::brisko::testing::Backend::Postgres), \
                           ::brisko::testing::BackendName)

}  // namespace brisko::testing
