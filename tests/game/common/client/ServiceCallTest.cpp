// The shape every call to the game service has, against the real service.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/DevLogin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/GameHttp.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/task/Behaviour.h"
#include "game/common/client/ReplyRecord.h"
#include "game/common/client/RewardSize.h"
#include "game/common/client/ServiceCall.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/PrefKeys.h"
#include "protocol/FormFields.h"
#include "protocol/Paths.h"
#include "tests/support/LogCapture.h"
#include "tests/support/live_service/LiveService.h"

namespace brisko {
namespace {

using testing::LiveServiceTest;
using testing::LogCapture;

// A controller with one call to make: it keeps the reply and when it came.
class Caller : public Behaviour {
 public:
  HttpRequest request;
  CallShape shape;
  std::optional<HttpResponse> reply;
  double repliedAt = -1;

  void Call() { StartTask(Run()); }

 private:
  Task Run() {
    HttpResponse received;
    co_await SendServiceCall(request, shape, received);
    reply = received;
    repliedAt = Time::time;
  }
};

class ServiceCallTest : public LiveServiceTest {
 protected:
  void SetUp() override {
    LiveServiceTest::SetUp();
    mEngine.scenes().Register(0, "Calls",
                              [this](Scene& scene) { mCaller = &scene.CreateObject("Caller").AddComponent<Caller>(); });
    mEngine.scenes().Register(1, "Elsewhere", [](Scene& scene) { scene.CreateObject("Nothing"); });
    mEngine.scenes().LoadNow(0);
  }

  // Starts the call and steps until its task has the reply.
  const HttpResponse& Call(HttpRequest request, CallShape shape) {
    mCaller->request = std::move(request);
    mCaller->shape = shape;
    mCaller->Call();
    EXPECT_TRUE(StepUntil([this] { return mCaller->reply.has_value(); }));
    return *mCaller->reply;
  }

  Caller* mCaller = nullptr;
};

TEST_F(ServiceCallTest, AStartOfPlayIsSentWithTheTokenAndDecidedAsSoonAsItsReplyIsIn) {
  LogIn();
  LogCapture log;
  const double sent = Time::time;
  const HttpResponse& reply = Call(ServicePost(Base(), paths::kPlayStart, {}, RebuildAccessToken(GamePrefs())),
                                   {.startLine = "StartServiceCall()"});
  EXPECT_EQ(reply.status, 201);
  const auto start = RecordOf<FromJsonOBStart>(reply, 201);
  ASSERT_TRUE(start.has_value());
  EXPECT_FALSE(start->play_session.empty());
  // No fixed wait after the reply: the call ends within a few frames of loopback.
  EXPECT_LT(mCaller->repliedAt - sent, 0.1);

  std::vector<std::string> ours;
  for (const std::string& line : log.Lines()) {
    if (!line.starts_with("HTTP")) ours.push_back(line);
  }
  ASSERT_GE(ours.size(), 2u) << log.Joined();
  EXPECT_EQ(ours[0], "StartServiceCall()");
  EXPECT_EQ(ours[1], reply.body);
}

TEST_F(ServiceCallTest, WithoutTheTokenTheServiceRefusesAndNoRecordIsRead) {
  const HttpResponse& reply = Call(ServicePost(Base(), paths::kPlayStart, {}, kNoToken), {.startLine = "start"});
  EXPECT_EQ(reply.status, 401);
  EXPECT_TRUE(reply.httpError);
  EXPECT_FALSE(RecordOf<FromJsonOBStart>(reply, 201).has_value());
}

TEST_F(ServiceCallTest, AReplyCarryingTheTokenNeverReachesTheLog) {
  LogCapture log;
  Call(ServicePost(Base(), paths::kLogin, {{std::string(fields::kMobile), "771234568"}}, kNoToken),
       {.startLine = "UserLoginServiceCall", .replyLog = ReplyLog::kStatusAndBody});
  mCaller->reply.reset();
  const HttpResponse& accepted =
      Call(ServicePost(Base(), std::string(paths::kPinPrefix) + "771234568",
                       {{std::string(fields::kCode), DevOutboxPin(mService->smsOutbox(), "771234568")},
                        {std::string(fields::kGiveThisMan), std::string(fields::kGiveThisManValue)}},
                       kNoToken),
           {.startLine = "EnterPinServiceCall(string code)", .replyLog = ReplyLog::kNothing});
  const auto account = RecordOf<FromJsonOBtoken>(accepted, 200);
  ASSERT_TRUE(account.has_value());
  ASSERT_FALSE(account->token.empty());
  EXPECT_TRUE(log.Contains("EnterPinServiceCall(string code)"));
  EXPECT_TRUE(log.Contains("201 {")) << "the login reply is logged with its status";
  for (const std::string& line : log.Lines()) {
    EXPECT_EQ(line.find(account->token), std::string::npos) << "the token reached the log";
  }
}

TEST_F(ServiceCallTest, NoServiceIsAReplyWithStatusZeroAtOnce) {
  const double sent = Time::time;
  const HttpResponse& reply = Call(ServicePost(DeadBase(), paths::kPlayStart, {}, "token"), {.startLine = "start"});
  EXPECT_TRUE(reply.networkFailure);
  EXPECT_EQ(reply.status, 0);
  EXPECT_LT(mCaller->repliedAt - sent, 0.5) << "a refused connection ends the call, with no wait after it";
  EXPECT_FALSE(RecordOf<FromJsonOBStart>(reply, 201).has_value());
}

TEST_F(ServiceCallTest, ACallDiesWithItsSceneAndItsRequestIsAbandoned) {
  mEngine.RemoveModule(mSettling);
  LogIn();
  mCaller->request = ServicePost(Base(), paths::kPlayStart, {}, RebuildAccessToken(GamePrefs()));
  mCaller->shape = {.startLine = "StartServiceCall()"};
  mCaller->Call();
  EXPECT_EQ(GameHttp().ActiveCount(), 1u);
  mEngine.scenes().LoadNow(1);
  // The caller is gone with its scene; its request is dropped at the next poll.
  EXPECT_TRUE(StepUntil([] { return GameHttp().ActiveCount() == 0; }));
  Step(120);
}

TEST(RecordOf, ReadsOnlyTheExpectedStatusAndAReadableBody) {
  struct Case {
    const char* name;
    long status;
    const char* body;
    bool network;
    bool read;
  };
  const Case cases[] = {
      {"expected status, record", 201, R"({"play_session":"abc"})", false, true},
      {"members missing read as empty", 201, R"({"other":1})", false, true},
      {"not JSON", 201, "<html>gateway</html>", false, false},
      {"JSON but no object", 201, "[1,2]", false, false},
      {"wrong member type", 201, R"({"play_session":5})", false, false},
      {"another status", 500, R"({"play_session":"abc"})", false, false},
      {"no reply", 0, "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpResponse reply;
    reply.status = c.status;
    reply.body = c.body;
    reply.networkFailure = c.network;
    EXPECT_EQ(RecordOf<FromJsonOBStart>(reply, 201).has_value(), c.read);
  }
}

TEST(StoredAccessToken, StoresThreePiecesAndRebuildsTheToken) {
  const std::string jwt = "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxIn0.c2lnbmF0dXJl";
  for (const std::string& token : {jwt, std::string("ab"), std::string("abc"), std::string()}) {
    SCOPED_TRACE(token);
    PreferenceStore store;
    StoreAccessToken(store, token);
    EXPECT_EQ(RebuildAccessToken(store), token);
  }
  PreferenceStore twoCharacters;
  StoreAccessToken(twoCharacters, "ab");
  EXPECT_EQ(GetPref(twoCharacters, prefs::kTokenPiece1), "");
  EXPECT_EQ(GetPref(twoCharacters, prefs::kTokenPiece2), "eyJhbGciOi");
  EXPECT_EQ(GetPref(twoCharacters, prefs::kTokenPiece3), "ab");
  EXPECT_EQ(RebuildAccessToken(PreferenceStore()), "");
}

TEST(RewardSizeText, MegabytesUpToAThousandThenWholeGigabytes) {
  const std::pair<int, const char*> cases[] = {{500, "500 MB"}, {1000, "1000 MB"}, {1001, "1 GB"}, {2500, "2 GB"}};
  for (const auto& [size, text] : cases) EXPECT_EQ(RewardSizeText(size), text) << size;
}

}  // namespace
}  // namespace brisko
