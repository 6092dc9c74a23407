// Replies the real game service never gives, from a scripted stub: the
// runner treats each as a handled outcome.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/LocalClock.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game/common/client/SigningTextsOf.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/client/RunServiceClient.h"
#include "game/runner/controls/InputManager.h"
#include "protocol/FormEncoding.h"
#include "protocol/FormFields.h"
#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "tests/game/runner/client/OnlineRunner.h"
#include "tests/game/runner/client/StubService.h"

namespace brisko {
namespace {

using testing::StubService;

constexpr const char* kWrong = "Something went wrong! Please try later.";
// The session the stub hands out at the start of a run; purchase replies must be signed for it to
// count.
constexpr const char* kSession = "stub-session";

// Runs the online fixture with its service base moved to a scripted stub. The base is changed
// after the parent's SetUp, which sets its own and would otherwise overwrite it.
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
  // Three ways to have no session: a success status with a body that isn't JSON, a failure status,
  // and well-formed JSON whose session is empty. The status alone therefore can't decide whether
  // the start worked.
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
  // Builds a reply whose check is computed with the game's own signing texts over the lives,
  // timestamp and session given. A case can thus alter one of these and leave the rest as a good
  // reply would have them.
  const auto signedWith = [&signing](int lives, const std::string& timestamp, const std::string& session) {
    return WriteReply(FromJsonOBAddPack{lives, PurchaseReplyCheck(signing, lives, timestamp, session)});
  };
  // The first two replies are signed correctly but for the wrong timestamp or session. The third
  // has a matching check and is refused for its zero lives, and the others carry no readable reply
  // at all.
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
    // The handler keeps a reference to the case, which stays valid because the array lives until
    // the test ends.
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
    // Unlike a failed start, a failed purchase offers no retry button.
    EXPECT_FALSE(retryShown());
    EXPECT_FALSE(input().LoadingAnimation->activeSelf());
    EXPECT_EQ(ScoreManager::DataPackReviveCount(), 0);
    EXPECT_EQ(ScoreManager::ScractchCardReviveCount(), 0);
    // Not even a zero may be stored: the keys must be absent, both for the revives left and for
    // those granted.
    for (IntPref key : {prefs::kDataPackRevives, prefs::kDataPackRevivesGranted, prefs::kScratchCardRevives,
                        prefs::kScratchCardRevivesGranted}) {
      EXPECT_FALSE(GamePrefs().HasKey(key.key)) << key.key;
    }
  }
}

// The service may have charged a purchase it never answered (no reply, or a
// failure of its own), so the retry of that purchase carries the timestamp
// of the first try: the service knows it by that. A purchase it answered,
// or another pack, is a new attempt with a new timestamp.
TEST_F(StubbedRunner, APurchaseLeftUnansweredIsRetriedWithItsOwnTimestamp) {
  // The stub answers on a thread of its own, so the list of timestamps is guarded by this lock and
  // the status to answer with is atomic.
  std::mutex lock;
  std::vector<std::string> sent;
  std::atomic<int> answer = 500;
  mStub.Answer("/v2/play", 201, std::string(R"({"play_session":")") + kSession + "\"}");
  mStub.Answer("/v2/reviev/activate", [&](const httplib::Request& request) {
    std::lock_guard guard(lock);
    std::string timestamp;
    for (const FormField& field : ParseForm(request.body).value_or(Form{})) {
      if (field.name == fields::kTimestamp) timestamp = field.value;
    }
    // A request without a timestamp is recorded as an empty string, so it fails the comparison
    // below instead of going unnoticed.
    sent.push_back(timestamp);
    return StubService::Reply{answer, ""};
  });
  LoadRunner();
  ASSERT_TRUE(WaitForCountdown());
  const std::time_t start = 1'767'225'600;
  struct Case {
    const char* name;
    int clock;  // seconds after the start
    void (InputManager::*choosePackage)(bool);
    int answer;
    int timestampOf;  // the clock the timestamp sent was taken at
  };
  // The retry at second 5 must still send the timestamp of second 0, because 500 left the first
  // try open. The 406 counts as an answer, so the same pack at second 10 gets a new timestamp.
  // That try is left open too, but second 15 buys another pack and so takes its own time.
  const Case cases[] = {
      {"a first try the service fails", 0, &InputManager::Get_PackageValue_49, 500, 0},
      {"its retry, answered", 5, &InputManager::Get_PackageValue_49, 406, 0},
      {"the same pack again after the answer", 10, &InputManager::Get_PackageValue_49, 500, 10},
      {"another pack after one left unanswered", 15, &InputManager::Get_PackageValue_99, 406, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock is set before the purchase is made, so a new attempt takes exactly this time.
    LocalClock::FixTime(start + c.clock);
    answer = c.answer;
    (input().*c.choosePackage)(true);
    input().Enter_PackageValue();
    // Input is held while a purchase is under way, so its release marks the end.
    ASSERT_TRUE(StepUntil([this] { return !InputHeld(*mEngine.scenes().active()); })) << "the purchase never ended";
    EXPECT_TRUE(errorShown());
    // All cases run in the same loaded scene, so the dialog is hidden here; left open, it would
    // make the next case's check pass by itself.
    input().ServiceErrorDialog->SetActive(false);
    // Taken only once the purchase is over. Held while stepping, it would block the stub's
    // handler, which needs the same lock to answer.
    std::lock_guard guard(lock);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), LocalClock::Format(start + c.timestampOf));
  }
  // Four presses must give four requests; a resend by the client itself would add a fifth.
  EXPECT_EQ(sent.size(), std::size(cases)) << "one request a press";
  // The fixed time is set through a static call and would outlast this test, so it is lifted here.
  LocalClock::FixTime(std::nullopt);
}

}  // namespace
}  // namespace brisko
