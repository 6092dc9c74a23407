#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "protocol/FormEncoding.h"
#include "server/GameService.h"

namespace brisko::testing {

enum class Backend { Sqlite, Postgres };
inline void PrintTo(Backend b, std::ostream* os) { *os << (b == Backend::Sqlite ? "SQLite" : "PostgreSQL"); }

// A database of its own for one test: a temporary SQLite file, or a fresh
// schema on the PostgreSQL server named by BRISKO_TEST_PG.
class TestDatabase {
 public:
  TestDatabase(Backend backend, const std::filesystem::path& dir);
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

// The real service on a free loopback port, over real HTTP, on each back end.
class ServiceTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts (or restarts) the service with adjusted settings.
  void StartService(const std::function<void(ServiceSettings&)>& adjust = {});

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

  std::filesystem::path mDir;
  std::unique_ptr<TestDatabase> mDatabase;
  ServiceSettings mSettings;
  std::unique_ptr<GameService> mService;
  std::unique_ptr<httplib::Client> mClient;
};

std::string BackendName(const ::testing::TestParamInfo<Backend>& info);

#define BRISKO_ON_BOTH_BACKENDS(Suite)                                                                   \
  INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                              \
                           ::testing::Values(::brisko::testing::Backend::Sqlite,                          \
                                             ::brisko::testing::Backend::Postgres),                       \
                           ::brisko::testing::BackendName)

}  // namespace brisko::testing
