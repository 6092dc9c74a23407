/*
 * Runs two service processes on one shared database and checks that what is done through one node
 * soon holds on the other: a finished score shows on the leaderboard, and a new login retires the
 * player's previous token. The fixture gives both processes a folder of their own, and LoginOn
 * reads the PIN from the folder of the node that was asked for it. A new token must work on either
 * node at once, while outdated data may linger for the short time in kShared.
 */
#include "ServiceFixture.h"
#include "ServiceProcess.h"

#include <fstream>
#include <regex>

#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "server/config/ServiceSettingsLoader.h"

namespace brisko::testing {
namespace {

// The longest a node may go on showing what the other has already changed. It limits the polling
// and, in the score test, the whole time from the end of the play to the last check.
constexpr auto kShared = std::chrono::milliseconds(250);
constexpr const char* kForm = "application/x-www-form-urlencoded";

// Two `brisko-service` processes on one PostgreSQL database, as behind a
// load balancer.
class TwoNodes : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from here with mDir still empty, and TearDown runs all the same, which is
    // why it tests mDir before removing anything.
    if (!PostgresAvailable()) GTEST_SKIP() << "BRISKO_TEST_PG is not set";
    mDir = MakeTempDir();
    mDatabase = std::make_unique<TestDatabase>(Backend::Postgres, mDir);
    for (const char* name : {"a", "b"}) std::filesystem::create_directories(mDir / name);
    mA = std::make_unique<ServiceProcess>(mDir / "a", mDatabase->Url());
    mB = std::make_unique<ServiceProcess>(mDir / "b", mDatabase->Url());
    // The test computes the end-of-play hash itself, so it needs the signing texts from the config
    // file.
    mSalts = LoadServiceSettings(BRISKO_CONFIG_FILE).settings->signing;
  }
  void TearDown() override {
    // The processes go before the database they are connected to, and the folder they write in
    // goes last.
    mA.reset();
    mB.reset();
    mDatabase.reset();
    if (!mDir.empty()) std::filesystem::remove_all(mDir);
  }

  // Logs in on the node whose folder is `node`; the token.
  std::string LoginOn(ServiceProcess& service, const char* node, const std::string& mobile) {
    httplib::Client client("127.0.0.1", service.port);
    EXPECT_EQ(client.Post("/v2/user", "mobile=" + mobile, kForm)->status, 201);
    std::ifstream outbox(mDir / node / "data/sms-outbox.jsonl");
    std::string line, pin;
    std::smatch match;
    // There is no break: the last match wins, so a second login on the same node takes the newest
    // PIN and not the first one in the file.
    while (std::getline(outbox, line)) {
      if (std::regex_search(line, match, std::regex("PIN is ([0-9]{6})"))) pin = match[1];
    }
    auto reply = client.Post(("/v2/user/login/" + mobile).c_str(), "code=" + pin, kForm);
    return reply && reply->status == 200 ? ReadReply<FromJsonOBtoken>(reply->body).record->token : "";
  }
  // No reply becomes 0, so a failed request shows up as a wrong status and not as a null
  // dereference.
  static int Status(httplib::Result&& reply) { return reply ? reply->status : 0; }
  static FromJsonOBLeaderBoard Board(ServiceProcess& service, const std::string& token) {
    auto reply = httplib::Client("127.0.0.1", service.port).Get("/v2/play/leaderboard", {{"Authorization", token}});
    return reply ? ReadReply<FromJsonOBLeaderBoard>(reply->body).record.value_or(FromJsonOBLeaderBoard{})
                 : FromJsonOBLeaderBoard{};
  }

  std::filesystem::path mDir;
  std::unique_ptr<TestDatabase> mDatabase;
  std::unique_ptr<ServiceProcess> mA;
  std::unique_ptr<ServiceProcess> mB;
  SigningTexts mSalts;
};

TEST_F(TwoNodes, AScoreEndedOnOneNodeIsOnTheOthersBoardWithinAQuarterSecond) {
  const std::string token = LoginOn(*mA, "a", "771234567");
  ASSERT_FALSE(token.empty());
  httplib::Client b("127.0.0.1", mB->port);
  const httplib::Headers auth{{"Authorization", token}};
  EXPECT_EQ(Status(b.Post("/v2/play", auth, "", kForm)), 201) << "a token from the other node, at once";

  // The second round proves that a board node b has already shown is replaced: after 30 it must
  // come to 45, still as one row with rank 1.
  for (int score : {30, 45}) {
    httplib::Client a("127.0.0.1", mA->port);
    auto start = a.Post("/v2/play", auth, "", kForm);
    const std::string session = ReadReply<FromJsonOBStart>(start->body).record->play_session;
    const std::string body = "score=" + std::to_string(score) + "&hash=" + EndOfPlayHash(mSalts, session, score);
    ASSERT_EQ(Status(a.Post(("/v2/play/end/" + session).c_str(), auth, body, kForm)), 200);
    // The clock starts once node a has answered, so the time its own request took is not counted.
    const auto ended = std::chrono::steady_clock::now();
    EXPECT_TRUE(WaitUntil([&] { return Board(*mB, token).currentScore == score; }, kShared)) << "score " << score;
    const auto board = Board(*mB, token);
    ASSERT_EQ(board.leaderboard.size(), 1u);
    EXPECT_EQ(board.leaderboard[0].score, score);
    EXPECT_EQ(board.currentRank, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - ended, kShared);
  }
}

TEST_F(TwoNodes, ALoginOnOneNodeRetiresTheOldTokenOnTheOther) {
  const std::string old = LoginOn(*mA, "a", "771234567");
  httplib::Client a("127.0.0.1", mA->port);
  // Node a accepts the old token before it is replaced, so it has to notice a change to something
  // it already knew.
  ASSERT_EQ(Status(a.Post("/v2/play", {{"Authorization", old}}, "", kForm)), 201);
  const std::string fresh = LoginOn(*mB, "b", "771234567");
  ASSERT_FALSE(fresh.empty());
  EXPECT_EQ(Status(a.Post("/v2/play", {{"Authorization", fresh}}, "", kForm)), 201) << "the new one, at once";
  EXPECT_TRUE(WaitUntil(
      [&] {
        return Status(a.Post("/v2/play", {{"Authorization", old}}, "", kForm)) == 401;
      },
      kShared));
}

}  // namespace
}  // namespace brisko::testing
