/*
 * Runs the game service inside the test process, on a database and folder of its own, and drives
 * it over loopback HTTP. SetUp makes the folder, the database and the service in that order, and
 * TearDown takes them away in reverse. The request helpers build on each other: LoginAs gives a
 * token, StartPlay turns it into a session, and EndRun sends a signed score for it. Other helpers
 * go straight to the service's database to read results or to set up a state. The service and the
 * helpers share mSettings, which StartService fills anew.
 */
#include "ServiceFixture.h"

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <regex>
#include <thread>

#include "engine/log/Log.h"
#include "protocol/Headers.h"
#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "server/auth/SecureRandom.h"
#include "server/config/ServiceSettingsLoader.h"
#include "server/storage/Clock.h"
#include "server/storage/DrawStore.h"
#include "server/storage/PostgresConnection.h"
#include "tests/support/TempFolder.h"

namespace brisko::testing {

bool PostgresAvailable() {
  // A variable that is set but empty counts as missing, so the PostgreSQL tests are skipped rather
  // than failed.
  const char* url = std::getenv("BRISKO_TEST_PG");
  return url != nullptr && *url != '\0';
}

std::filesystem::path MakeTempDir() { return brisko::testing::MakeTempFolder("brisko-test"); }

TestDatabase::TestDatabase(Backend backend, const std::filesystem::path& dir, const std::string& postgresUrl) {
  if (backend == Backend::Sqlite) {
    mUrl = "sqlite:" + (dir / "brisko.db").string();
    return;
  }
  // With an empty postgresUrl the variable must be set, since a null from getenv must not reach a
  // std::string. SetUp makes sure of that before it builds a database.
  mAdminUrl = postgresUrl.empty() ? std::getenv("BRISKO_TEST_PG") : postgresUrl;
  mSchema = "t_" + RandomHex(8);
  PostgresConnection(mAdminUrl).RunScript("CREATE SCHEMA " + mSchema);
  // The schema travels in the URL, where %3D stands for "=". A connection opened with it looks up
  // unqualified table names in this test's schema. A URL that already has a query gets "&" instead
  // of a second "?".
  mUrl = mAdminUrl + (mAdminUrl.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + mSchema;
}

TestDatabase::~TestDatabase() {
  // No schema means SQLite, whose file goes when TearDown removes the folder.
  if (mSchema.empty()) return;
  try {
    PostgresConnection(mAdminUrl).RunScript("DROP SCHEMA " + mSchema + " CASCADE");
  } catch (const std::exception&) {
    // The server is gone already; nothing is left to clean.
  }
}

ServiceSettings TestSettings(const std::filesystem::path& dir, const std::string& dbUrl) {
  auto loaded = LoadServiceSettings(BRISKO_CONFIG_FILE);
  if (!loaded) throw std::runtime_error(loaded.error);
  ServiceSettings s = *loaded.settings;
  s.db = dbUrl;
  s.dataDir = dir.string();
  s.threads = 2;
  s.accessLog = (dir / "access.log").string();
  s.smsOutbox = (dir / "outbox.jsonl").string();
  // Ten milliseconds, so that a change written straight to the database can show well within the
  // two seconds WaitUntil allows.
  s.changePollMillis = 10;
  s.loginsPerAddressPerMinute = 1000;
  s.postgresWriters = 2;
  return s;
}

std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

void ServiceTest::SetUp() {
  // GoogleTest still calls TearDown after a skip. Nothing has been built by then, which is why
  // TearDown checks mDir before removing it.
  if (GetParam() == Backend::Postgres && !PostgresAvailable()) GTEST_SKIP() << "BRISKO_TEST_PG is not set";
  SetLogQuiet(true);
  mDir = MakeTempDir();
  mDatabase = std::make_unique<TestDatabase>(GetParam(), mDir, PostgresServer());
  StartService();
}

void ServiceTest::TearDown() {
  mClient.reset();
  mService.reset();
  mDatabase.reset();
  if (!mDir.empty()) std::filesystem::remove_all(mDir);
}

// A restart keeps mDir and mDatabase, so what was stored before is still there. The settings start
// afresh from TestSettings, so an earlier `adjust` does not carry over. The old service is gone
// before the new one opens the same database.
void ServiceTest::StartService(const std::function<void(ServiceSettings&)>& adjust, const GatewayFactories& gateways) {
  mClient.reset();
  mService.reset();
  mSettings = TestSettings(mDir, mDatabase->Url());
  if (adjust) adjust(mSettings);
  // Port 0 lets the system choose a free port, so the client can be made only after Start, once
  // Port() can tell which.
  mService = std::make_unique<GameService>(mSettings, "127.0.0.1", 0, gateways);
  mService->Start();
  mClient = std::make_unique<httplib::Client>("127.0.0.1", mService->Port());
  mClient->set_read_timeout(10, 0);
  mClient->set_tcp_nodelay(true);
}

httplib::Result ServiceTest::Post(const std::string& path, const std::string& body, const std::string& token) {
  httplib::Headers headers;
  if (!token.empty()) headers.emplace(std::string(headers::kAuthorization), token);
  return mClient->Post(path.c_str(), headers, body, std::string(headers::kFormContentType).c_str());
}

httplib::Result ServiceTest::PostForm(const std::string& path, const Form& form, const std::string& token) {
  return Post(path, EncodeForm(form), token);
}

httplib::Result ServiceTest::Get(const std::string& path, const std::string& token) {
  httplib::Headers headers;
  if (!token.empty()) headers.emplace(std::string(headers::kAuthorization), token);
  return mClient->Get(path.c_str(), headers);
}

// Reads the whole outbox and keeps the last match, so a newer PIN replaces an older one; without a
// match the result is empty. The number goes into the pattern as it is, so it must come without a
// plus, as in 94771234567.
std::string ServiceTest::LastPin(const std::string& internationalMobile) {
  std::ifstream outbox(mSettings.smsOutbox);
  std::string line;
  std::string pin;
  const std::regex pattern("\\{\"to\":\"" + internationalMobile + "\",\"text\":\"Your Brisko PIN is ([0-9]{6})\"\\}");
  std::smatch match;
  while (std::getline(outbox, line)) {
    if (std::regex_match(line, match, pattern)) pin = match[1];
  }
  return pin;
}

std::string ServiceTest::LoginAs(const std::string& mobile, const std::string& nickname) {
  auto login = PostForm("/v2/user", {{"mobile", mobile}});
  EXPECT_TRUE(login && login->status == 201) << (login ? login->body : "no reply");
  // Both 0771234567 and +94771234567 end in 771234567, which the login path takes. The number
  // needs at least nine characters, the last nine without blanks; with fewer, substr throws.
  const std::string nine = mobile.substr(mobile.size() - 9);
  auto pin = PostForm("/v2/user/login/" + nine, {{"code", LastPin("94" + nine)}, {"give_this_man", "some_data"}});
  EXPECT_TRUE(pin && pin->status == 200) << (pin ? pin->body : "no reply");
  // EXPECT_TRUE records a failure but goes on, so a missing reply has to be caught before it is
  // read.
  if (!pin) return "";
  const auto token = ReadReply<FromJsonOBtoken>(pin->body);
  if (!token) return "";
  if (!nickname.empty()) {
    auto named = PostForm("/v2/user/name", {{"name", nickname}}, token.record->token);
    EXPECT_TRUE(named && named->status == 202);
  }
  return token.record->token;
}

std::string ServiceTest::StartPlay(const std::string& token) {
  auto start = Post("/v2/play", "", token);
  EXPECT_TRUE(start && start->status == 201);
  if (!start) return "";
  const auto read = ReadReply<FromJsonOBStart>(start->body);
  return read ? read.record->play_session : "";
}

std::string ServiceTest::StartPlayAgo(const std::string& token, int seconds) {
  const std::string session = StartPlay(token);
  // started_at counts microseconds, so 30 seconds take 30,000,000 off it. The lambda refers to
  // locals of this method, so the call has to wait for it.
  mService->database().Writes().RunAndWait([&](Connection& c) {
    c.Run("UPDATE play_sessions SET started_at = started_at - $1 WHERE id = $2",
          {std::int64_t{seconds} * 1'000'000, session});
  });
  return session;
}

void ServiceTest::SetBlockedElsewhere(const std::string& mobile, bool blocked) {
  mService->database().Writes().RunAndWait([&](Connection& c) { AccountStore::SetBlocked(c, mobile, blocked); });
}

int ServiceTest::EndRun(const std::string& token, const std::string& session, std::int64_t score) {
  auto end = PostForm("/v2/play/end/" + session,
                      {{"score", std::to_string(score)}, {"hash", EndOfPlayHash(mSettings.signing, session, score)}},
                      token);
  return end ? end->status : 0;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tried before the clock is read, so it runs at least once even with a limit of
  // zero. A slow `done` can overrun the limit.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::int64_t ServiceTest::Scalar(const std::string& sql) {
  return mService->database().Read()->QueryInt(sql).value_or(-1);
}

std::string ServiceTest::UserIdOf(const std::string& mobile) {
  const auto user = mService->accounts().FindUserByMobile(mobile);
  return user ? user->id : "";
}

std::string ServiceTest::OpenDraw(const std::string& label) {
  const std::string id = RandomHex(8);
  mService->database().Writes().RunAndWait([&](Connection& c) { DrawStore::OpenDraw(c, id, label, NowMicros()); });
  return id;
}

std::pair<int, std::string> RunAdmin(const std::filesystem::path& dir, const std::string& dbUrl,
                                     const std::string& args) {
  // The shell splits `args`, so callers quote within it as needed. The folder and URL stand in
  // single quotes, which keeps an "&" in the URL from the shell, and must contain none themselves.
  const std::string command = "cd '" + dir.string() +
                              "' && '" BRISKO_SERVICE_EXE "' --config '" BRISKO_CONFIG_FILE "' --db '" + dbUrl +
                              "' admin " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = pclose(pipe);
  return {WEXITSTATUS(status), output};
}

std::vector<int> AllAtOnce(std::uint16_t port, int count,
                           const std::function<httplib::Result(httplib::Client&, int)>& send) {
  // Sized before the threads start, so each writes to a slot of its own without a lock.
  std::vector<int> statuses(static_cast<std::size_t>(count), 0);
  std::mutex mutex;
  std::condition_variable go;
  int ready = 0;
  std::vector<std::thread> senders;
  for (int i = 0; i < count; ++i) {
    senders.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", port);
      client.set_read_timeout(15, 0);
      client.set_tcp_nodelay(true);
      client.Get("/v3/v1/xyz");  // connected before the start
      {
        // The last thread to arrive brings `ready` to `count` and wakes the others; earlier
        // wake-ups find the condition false and wait on. The lock ends with this block, as holding
        // it during `send` would put the requests in a row.
        std::unique_lock lock(mutex);
        ++ready;
        go.notify_all();
        go.wait(lock, [&] { return ready == count; });
      }
      const auto reply = send(client, i);
      statuses[static_cast<std::size_t>(i)] = reply ? reply->status : 0;
    });
  }
  for (auto& sender : senders) sender.join();
  return statuses;
}

std::int64_t ServiceTest::Count(const std::string& table, const std::string& where) {
  const std::string sql = "SELECT COUNT(*) FROM " + table + (where.empty() ? "" : " WHERE " + where);
  // A query without a value gives -1, which no count can be, so it is not mistaken for an empty
  // table.
  return mService->database().Read()->QueryInt(sql).value_or(-1);
}

}  // namespace brisko::testing
