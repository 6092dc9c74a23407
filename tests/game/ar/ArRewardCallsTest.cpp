// The AR reward lookup's fall-backs, against a stub service on loopback for
// the replies the real one never gives: a refused second key, 404 (try
// without the digest), 500 (the local gift at once), and a grant that does
// not read. What the real service answers (a gift, nothing, the second key,
// no digest) is played against it in ArServiceTest.
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ar/ARCameraView.h"
#include "engine/core/GameObject.h"
#include "engine/net/GameHttp.h"
#include "game/ar/marker/ARGameController.h"
#include "game/ar/marker/GameController.h"
#include "game/common/client/SigningTextsOf.h"
#include "game/common/state/ScoreManager.h"
#include "protocol/Signatures.h"
#include "tests/game/ar/MarkerGameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Waiting.h"

namespace brisko {
namespace {

using namespace std::chrono_literals;

constexpr const char* kSession = "0123456789abcdef0123456789abcdef";

struct Reply {
  int status;
  std::string body;
};

// Answers the start of play with a session, and each redeem request with
// the next reply of a script, keeping the paths it was asked for.
class StubService {
 public:
  explicit StubService(std::vector<Reply> redeems) : mRedeems(std::move(redeems)) {
    mServer.Post("/v2/play", [](const httplib::Request&, httplib::Response& res) {
      res.status = 201;
      res.set_content(std::string("{\"play_session\":\"") + kSession + "\"}", "application/json");
    });
    mServer.Get(R"(/v2/reward/redeem/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mMutex);
      mPaths.push_back(req.path);
      const Reply reply = mPaths.size() <= mRedeems.size() ? mRedeems[mPaths.size() - 1] : Reply{599, ""};
      res.status = reply.status;
      res.set_content(reply.body, "application/json");
    });
    // One request a connection, so stopping never waits for an idle one.
    mServer.set_keep_alive_max_count(1);
    mPort = mServer.bind_to_any_port("127.0.0.1");
    mThread = std::thread([this] { mServer.listen_after_bind(); });
    EXPECT_TRUE(brisko::testing::PollUntil([this] { return mServer.is_running(); }, std::chrono::seconds(10),
                                           "the stub server accepting"));
  }
  ~StubService() {
    mServer.stop();
    mThread.join();
  }
  [[nodiscard]] std::string Base() const { return "http://127.0.0.1:" + std::to_string(mPort); }
  [[nodiscard]] std::vector<std::string> Paths() {
    std::lock_guard lock(mMutex);
    return mPaths;
  }

 private:
  httplib::Server mServer;
  std::vector<Reply> mRedeems;
  std::mutex mMutex;
  std::vector<std::string> mPaths;
  int mPort = 0;
  std::thread mThread;
};

enum class Asked { kDigest, kSecondKey, kNoDigest };

struct RewardCase {
  const char* name;
  std::vector<Reply> replies;
  std::vector<Asked> asked;         // the redeem requests, in order
  std::optional<std::string> size;  // a data pack; none: the local gift
  bool validationEnabled = true;
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class ArRewardCallsTest : public testing::MarkerGameTest, public ::testing::WithParamInterface<RewardCase> {
 protected:
  void SetUp() override {}
  [[nodiscard]] std::string PathOf(Asked asked) const {
    const SigningTexts salts = SigningTextsOf(mSettings);
    const std::string base = std::string("/v2/reward/redeem/") + kSession;
    switch (asked) {
      case Asked::kDigest: return base + "/" + ArRedeemDigest(salts, kSession);
      case Asked::kSecondKey: return base + "/" + ArRedeemSecondKeyDigest(salts, kSession);
      case Asked::kNoDigest: return base;
    }
    return base;
  }
  GameSettings mSettings{.SaltA = "aaaaaaaaaaaaaaa",
                         .SaltB = "bbbbbbbbbbbbb",
                         .SaltC = "ccccccccccc",
                         .SaltD = "ddddddddddddddddd",
                         .SaltE = "eeeeeeeeeeeeee",
                         .SaltF = "ffffffffffffffff",
                         .SaltG = "ggggggggggggg",
                         .SaltH = "hhhhhhhhhhhhh",
                         .SaltI = "iiiiiiiiiii"};
};

TEST_P(ArRewardCallsTest, RedeemFallsBackAsTheReplySays) {
  const RewardCase& c = GetParam();
  StubService stub(c.replies);
  mSettings.URL_TXT = stub.Base();
  mSettings.validationEnabled = c.validationEnabled;
  Open(&mSettings);
  Step(70);  // the start of play and its second
  ASSERT_EQ(flow->playSession(), kSession);
  ASSERT_TRUE(flow->arCamera->enabled()) << "the camera opens once the play has started";

  testing::LogCapture log;
  flow->RewardHit();
  EXPECT_EQ(flow->HasAtmGift, -1);
  for (int i = 0; i < 300 && flow->HasAtmGift == -1; ++i) Step();
  ASSERT_NE(flow->HasAtmGift, -1) << log.Joined();

  std::vector<std::string> expected;
  for (Asked a : c.asked) expected.push_back(PathOf(a));
  EXPECT_EQ(stub.Paths(), expected);
  if (c.size) {
    EXPECT_EQ(flow->HasAtmGift, 1);
    EXPECT_EQ(flow->ID_Gift, 0);
    EXPECT_EQ(ScoreManager::TempString, *c.size);
    EXPECT_EQ(ScoreManager::TempInt, 0);
  } else {
    EXPECT_EQ(flow->HasAtmGift, 0);
    EXPECT_TRUE(flow->ID_Gift == 2 || flow->ID_Gift == 3) << "the local draw decided";
  }
  const bool triedWithout = !c.asked.empty() && c.asked.back() == Asked::kNoDigest && c.validationEnabled;
  EXPECT_EQ(log.Contains("Cannot fint validation, trying without validation"), triedWithout);
}

const std::string kPack500 = R"({"type":"data","size":500})";
const std::string kPack1500 = R"({"type":"data","size":1500})";

INSTANTIATE_TEST_SUITE_P(
    Replies, ArRewardCallsTest,
    ::testing::Values(
        RewardCase{"AGigabyteGrantReadsSo", {{200, kPack1500}}, {Asked::kDigest}, "1 GB"},
        RewardCase{"SecondKeyRefusedFallsBack", {{201, "{}"}, {403, "{}"}}, {Asked::kDigest, Asked::kSecondKey}, {}},
        RewardCase{"Answer404TriesWithoutTheDigest",
                   {{404, "{}"}, {200, kPack500}},
                   {Asked::kDigest, Asked::kNoDigest},
                   "500 MB"},
        RewardCase{
            "WithoutTheDigestRefusedFallsBack", {{404, "{}"}, {403, "{}"}}, {Asked::kDigest, Asked::kNoDigest}, {}},
        RewardCase{"Answer500FallsBackAtOnce", {{500, R"({"status":500})"}}, {Asked::kDigest}, {}},
        RewardCase{"UnreadableGrantFallsBack", {{200, "<html>oops</html>"}}, {Asked::kDigest}, {}}),
    [](const ::testing::TestParamInfo<RewardCase>& info) { return info.param.name; });

}  // namespace
}  // namespace brisko
