#include "ServiceFixture.h"
#include "ServiceProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <regex>
#include <thread>

#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "server/storage/Database.h"
#include "server/storage/PlayStore.h"

namespace brisko::testing {
namespace {

std::string PinFromOutbox(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line, pin;
  std::smatch match;
  while (std::getline(in, line)) {
    if (std::regex_search(line, match, std::regex("PIN is ([0-9]{6})"))) pin = match[1];
  }
  return pin;
}

class Durability : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres && !PostgresAvailable()) GTEST_SKIP() << "BRISKO_TEST_PG is not set";
    mDir = MakeTempDir();
    mDatabase = std::make_unique<TestDatabase>(GetParam(), mDir);
  }
  void TearDown() override {
    mDatabase.reset();
    if (!mDir.empty()) std::filesystem::remove_all(mDir);
  }

  // Runs `brisko-service admin ...`; the exit code and what it printed.
  std::pair<int, std::string> Admin(const std::string& args) {
    const std::string command = "cd '" + mDir.string() + "' && '" BRISKO_SERVICE_EXE "' --config '" BRISKO_CONFIG_FILE
                                "' --db '" + mDatabase->Url() + "' admin " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
  }

  std::filesystem::path mDir;
  std::unique_ptr<TestDatabase> mDatabase;
};
BRISKO_ON_BOTH_BACKENDS(Durability);

TEST_P(Durability, EveryAnsweredEndSurvivesKillNine) {
  auto service = std::make_unique<ServiceProcess>(mDir, mDatabase->Url());
  httplib::Client client("127.0.0.1", service->port);
  ASSERT_EQ(client.Post("/v2/user", "mobile=771234567", "application/x-www-form-urlencoded")->status, 201);
  auto pin = client.Post("/v2/user/login/771234567", "code=" + PinFromOutbox(mDir / "data/sms-outbox.jsonl"),
                         "application/x-www-form-urlencoded");
  ASSERT_EQ(pin->status, 200);
  const std::string token = ReadReply<FromJsonOBtoken>(pin->body).record->token;
  const SigningTexts& salts = TestSettings(mDir, "").signing;

  std::mutex mutex;
  std::condition_variable progress;
  std::vector<std::pair<std::string, int>> answered;
  int playing = 8;
  std::atomic<bool> failed{false};
  std::vector<std::thread> players;
  for (int t = 0; t < 8; ++t) {
    players.emplace_back([&, t] {
      const auto leave = [&] {
        std::lock_guard lock(mutex);
        --playing;
        progress.notify_all();
      };
      httplib::Client c("127.0.0.1", service->port);
      c.set_keep_alive(true);
      const httplib::Headers auth{{"Authorization", token}};
      for (int i = 0; !failed; ++i) {
        auto start = c.Post("/v2/play", auth, "", "application/x-www-form-urlencoded");
        if (!start || start->status != 201) return leave();
        const std::string session = ReadReply<FromJsonOBStart>(start->body).record->play_session;
        const int score = (t * 7 + i) % 50;
        auto end = c.Post(("/v2/play/end/" + session).c_str(), auth,
                          "score=" + std::to_string(score) + "&hash=" + EndOfPlayHash(salts, session, score),
                          "application/x-www-form-urlencoded");
        if (!end) return leave();
        if (end->status != 200) {
          failed = true;
          return leave();
        }
        std::lock_guard lock(mutex);
        answered.emplace_back(session, score);
        progress.notify_all();
      }
      leave();
    });
  }
  // The kill comes once enough ends were answered, with the players still
  // sending: some of their requests are cut off mid-way.
  constexpr std::size_t kAnsweredBeforeKill = 40;
  {
    std::unique_lock lock(mutex);
    progress.wait(lock, [&] { return answered.size() >= kAnsweredBeforeKill || playing == 0; });
  }
  const int status = service->Signal(SIGKILL);
  for (auto& player : players) player.join();
  EXPECT_TRUE(WIFSIGNALED(status));
  ASSERT_FALSE(failed);
  ASSERT_GE(answered.size(), kAnsweredBeforeKill);

  service = std::make_unique<ServiceProcess>(mDir, mDatabase->Url());
  auto db = Database::Open(mDatabase->Url());
  PlayStore play(*db);
  for (const auto& [session, score] : answered) {
    const auto stored = play.FindPlaySession(session);
    ASSERT_TRUE(stored && stored->ended) << session;
    EXPECT_EQ(stored->score, score);
  }
  httplib::Client after("127.0.0.1", service->port);
  EXPECT_EQ(after.Get("/v2/play/leaderboard", {{"Authorization", token}})->status, 200);
  const int stopped = service->Signal(SIGTERM);
  EXPECT_TRUE(WIFEXITED(stopped) && WEXITSTATUS(stopped) == 0) << "SIGTERM stops the service cleanly";
}

TEST_P(Durability, AdminCommandsWorkOnTheSameDatabase) {
  auto [added, addOutput] = Admin("challenge add --date 2030-01-02 --type coins --goal 40 --gifts 5 --amount 100");
  EXPECT_EQ(added, 0) << addOutput;
  EXPECT_EQ(Admin("challenge add --date 2030-01-02 --type run --goal 1 --gifts 1 --amount 1").first, 1);
  EXPECT_EQ(Admin("challenge add --date 2030-02-30 --type run --goal 1 --gifts 1 --amount 1").first, 1);
  EXPECT_EQ(Admin("challenge add --date 2030-01-03 --type swim --goal 1 --gifts 1 --amount 1").first, 1);
  auto [listed, listing] = Admin("challenge list --from 2030-01-01");
  EXPECT_EQ(listed, 0);
  EXPECT_NE(listing.find("2030-01-02"), std::string::npos);
  EXPECT_NE(listing.find("5/5 gifts of 100 MB"), std::string::npos);

  EXPECT_EQ(Admin("subscriber add --mobile 0771234567 --line postpaid --location 'Colombo 07'").first, 0);
  auto [shown, subscriber] = Admin("subscriber show --mobile 771234567");
  EXPECT_EQ(shown, 0);
  EXPECT_NE(subscriber.find("postpaid"), std::string::npos);
  EXPECT_EQ(Admin("subscriber show --mobile 761234567").first, 1);
  EXPECT_EQ(Admin("subscriber add --mobile 12345").first, 1);

  EXPECT_EQ(Admin("user block --mobile 771234567").first, 1) << "no such player yet";
  EXPECT_EQ(Admin("user nonsense").first, 2);
  EXPECT_EQ(Admin("").first, 2);
}

}  // namespace
}  // namespace brisko::testing
