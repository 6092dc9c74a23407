// Replies the real game service never gives, from a scripted stub: the
// runner treats each as a handled outcome.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/UiDriver.h"
#include "game/common/client/SigningTextsOf.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/client/RunServiceClient.h"
#include "game/runner/controls/InputManager.h"
#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "tests/game/runner/client/OnlineRunner.h"
#include "tests/game/runner/client/StubService.h"

namespace brisko {
namespace {

using testing::StubService;

constexpr const char* kWrong = "Something went wrong! Please try later.";
constexpr const char* kSession = "stub-session";

class StubbedRunner : public testing::OnlineRunnerTest {
 protected:
  void SetUp() override {
    OnlineRunnerTest::SetUp();
    UseBase(mStub.Base());
  }
  StubService mStub;
};

// A start that gives no session is a failed start: its error, its retry, no countdown.
TEST_F(StubbedRunner, AStartWithoutAPlaySessionIsWorngWithItsRetry) {
  struct Case {
    int status;
    const char* body;
  };
  for (const Case c : {Case{201, "<html>upstream error</html>"}, Case{500, "<html>upstream error</html>"},
                       Case{201, R"({"play_session":""})"}}) {
    SCOPED_TRACE(c.body);
    mStub.Answer("/v2/play", c.status, c.body);
    LoadRunner();
    ASSERT_TRUE(StepUntil([this] { return errorShown(); }));
    EXPECT_EQ(errorText(), kWrong);
    EXPECT_TRUE(retryShown());
    EXPECT_FALSE(countdownOn());
    EXPECT_FALSE(input().LoadingAnimation->activeSelf());
  }
  // Nothing can be played without a session: closing the panel goes back to the menu.
  UiDriver driver(mEngine, 1.0f / 60);
  ASSERT_TRUE(driver.Press("Canvas/ServiceErrorDialog/CloseButton")) << driver.lastError();
  EXPECT_TRUE(StepUntil([this] { return sceneIndex() == ToInt(SceneIndex::kMainMenu); }));
}

TEST_F(StubbedRunner, APurchaseTheServiceCannotVouchForGrantsNothing) {
  const SigningTexts signing = SigningTextsOf(mSettings);
  struct Case {
    const char* name;
    bool scratchCard;
    int status;
    std::function<std::string(const httplib::Request&)> body;
  };
  const auto signedWith = [&signing](int lives, const std::string& timestamp, const std::string& session) {
    return WriteReply(FromJsonOBAddPack{lives, PurchaseReplyCheck(signing, lives, timestamp, session)});
  };
  const Case cases[] = {
      {"signed with another timestamp", false, 201,
       [&](const httplib::Request&) { return signedWith(3, "1999-01-01 00:00:00", kSession); }},
      {"signed for another session", true, 201,
       [&](const httplib::Request& r) { return signedWith(3, r.get_param_value("timestamp"), "other-session"); }},
      {"no lives", false, 201,
       [&](const httplib::Request& r) { return signedWith(0, r.get_param_value("timestamp"), kSession); }},
      {"not JSON", true, 201, [](const httplib::Request&) { return std::string("OK"); }},
      {"451", false, 451, [](const httplib::Request&) { return std::string(); }},
      {"500 not JSON", true, 500, [](const httplib::Request&) { return std::string("<html>"); }},
  };
  mStub.Answer("/v2/play", 201, std::string(R"({"play_session":")") + kSession + "\"}");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const char* path = c.scratchCard ? "/v2/reviev/cards" : "/v2/reviev/activate";
    mStub.Answer(path, [&c](const httplib::Request& request) { return StubService::Reply{c.status, c.body(request)}; });
    LoadRunner();
    ASSERT_TRUE(WaitForCountdown());
    if (c.scratchCard) {
      input().GetpinNumber("1234567890");
      input().Enter_RechargePin();
    } else {
      input().Enter_PackageValue();
    }
    ASSERT_TRUE(StepUntil([this] { return errorShown(); }));
    EXPECT_EQ(errorText(), kWrong);
    EXPECT_FALSE(retryShown());
    EXPECT_FALSE(input().LoadingAnimation->activeSelf());
    EXPECT_EQ(ScoreManager::DataPackReviveCount(), 0);
    EXPECT_EQ(ScoreManager::ScractchCardReviveCount(), 0);
    for (IntPref key : {prefs::kDataPackRevives, prefs::kDataPackRevivesGranted, prefs::kScratchCardRevives,
                        prefs::kScratchCardRevivesGranted}) {
      EXPECT_FALSE(GamePrefs().HasKey(key.key)) << key.key;
    }
  }
}

}  // namespace
}  // namespace brisko
