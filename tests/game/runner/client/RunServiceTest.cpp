// The runner's play session against the real game service: the start that
// gates the countdown, its failure and retry, the end of play, the met
// daily challenge, and review mode, which calls nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "app/DevLogin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/GameHttp.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/client/RunServiceClient.h"
#include "game/runner/controls/Goal.h"
#include "game/runner/controls/InputManager.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "server/accounts/OperatorCalendar.h"
#include "server/admin/AdminCommands.h"
#include "tests/game/runner/client/OnlineRunner.h"

namespace brisko {
namespace {

using testing::OnlineRunnerTest;
using Calls = std::vector<std::pair<std::string, long>>;

// Each test loads the runner scene on an engine that is stepped by hand and lets its client talk
// to a service the fixture runs. A test acts through the input object, steps frames until a panel,
// label or scene index changes, and then compares the client's recorded calls with the expected
// list. Login and the service address have to be settled before the scene is loaded, because
// loading outside review mode sends the start call. Tests of a lost network destroy the service,
// either before the load or in the middle of a run.
constexpr const char* kWrong = "Something went wrong! Please try later.";
constexpr const char* kNoNetwork = "No Internet Connection! Please enable Data connection on your Phone and try again";

// Reduces each recorded call to its path and status, in sending order, so that one comparison
// checks the number, order and outcome of the calls. A status of 0 stands for a call that got no
// HTTP answer.
Calls CallsOf(const RunServiceClient& client) {
  Calls calls;
  for (const auto& call : client.calls()) calls.emplace_back(call.path, call.status);
  return calls;
}

using RunService = OnlineRunnerTest;

TEST_F(RunService, TheCountdownWaitsForThePlaySession) {
  LogIn();
  LoadRunner();
  Step(1);  // the call is out, its reply not yet taken
  EXPECT_FALSE(countdownOn()) << "the countdown started before the service's reply";
  EXPECT_TRUE(input().LoadingAnimation->activeSelf());
  ASSERT_TRUE(WaitForCountdown());
  EXPECT_FALSE(client().playSession().empty());
  EXPECT_FALSE(input().LoadingAnimation->activeSelf());
  EXPECT_FALSE(errorShown());
  // Comparing the whole list also proves that the start was sent once and nothing else went out.
  EXPECT_EQ(CallsOf(client()), (Calls{{"/v2/play", 201}}));
}

TEST_F(RunService, ReviewModeStartsAtOnceAndLeavesWithoutACall) {
  LogIn();
  LoadRunner(/*review=*/true);
  Step();
  EXPECT_TRUE(countdownOn());
  EXPECT_FALSE(input().wiring().RevivePanel->activeSelf());
  // One frame is enough to reach the menu here, which leaves no time for waiting on a reply.
  input().Click_HOME();
  Step();
  EXPECT_EQ(sceneIndex(), ToInt(SceneIndex::kMainMenu));
}

TEST_F(RunService, AStartWithoutNetworkSaysSoAndItsRetryWorksOnceTheServiceIsUp) {
  LogIn();
  const std::string dead = DeadBase();
  const auto port = static_cast<std::uint16_t>(std::stoi(dead.substr(dead.rfind(':') + 1)));
  InstallGameHttp(nullptr);
  mService.reset();
  // The dead address must be in place before LoadRunner, whose start call is the one meant to
  // fail.
  UseBase(dead);
  LoadRunner();
  ASSERT_TRUE(StepUntil([this] { return errorShown(); }));
  EXPECT_EQ(errorText(), kNoNetwork) << "no answer at all is the network's fault";
  EXPECT_TRUE(retryShown());
  EXPECT_FALSE(countdownOn());
  EXPECT_FALSE(input().LoadingAnimation->activeSelf());

  // The scene is not reloaded, so the service has to return on the old port for the retry to find
  // it.
  RestartServiceOn(port);
  UiDriver driver(mEngine, 1.0f / 60);
  ASSERT_TRUE(driver.Press("Canvas/ServiceErrorDialog/RetryButton")) << driver.lastError();
  driver.StepFor(0.2f);  // the dialog's fade-out
  EXPECT_FALSE(errorShown());
  ASSERT_TRUE(WaitForCountdown());
  // Both attempts stand in one list because the same client made them: 0 for the unanswered call,
  // 201 for the retry.
  EXPECT_EQ(CallsOf(client()), (Calls{{"/v2/play", 0}, {"/v2/play", 201}}));
}

// A PIN login on another phone replaced the token: no retry helps, so the
// start takes the player to the menu's login, the values kept.
TEST_F(RunService, AStartWithAReplacedTokenGoesBackToTheLoginAndKeepsTheCoins) {
  LogIn("771234596");
  // A recognisable value, so that the last check can tell kept coins from a cleared or default
  // bank.
  SetPref(GamePrefs(), prefs::kCoinBank, 321);
  {
    // The second phone has its own store. The login there replaces the token at the service, while
    // GamePrefs still holds the old one for the runner to send.
    PreferenceStore otherPhone;
    std::string error;
    ASSERT_TRUE(DevLogin(Base(), mService->smsOutbox(), "771234596", otherPhone, error)) << error;
  }
  LoadRunner();
  ASSERT_TRUE(StepUntil([this] { return sceneIndex() == ToInt(SceneIndex::kMainMenu); }))
      << "the start stayed in the runner: " << (errorShown() ? errorText() : "no error");
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kLoggedOutNotice), 1) << "the menu is to say why";
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kFirstLoginX), -1) << "the menu opens on the login";
  EXPECT_TRUE(RebuildAccessToken(GamePrefs()).empty());
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinBank), 321);
}

TEST_F(RunService, TheEndOfPlaySendsTheScoreThenShowsTheScoreScreen) {
  LogIn();
  LoadRunner();
  ASSERT_TRUE(WaitForCountdown());
  ScoreManager::SetDistance(40);
  input().Click_MainMenu();
  // Checked before any frame is stepped: the click itself must raise the panel.
  EXPECT_TRUE(input().LoadingPanel->activeSelf());
  ASSERT_TRUE(StepUntil([this] { return sceneIndex() == ToInt(SceneIndex::kScoreScreen); }));

  // The test asks the leaderboard itself with the player's token, so the 40 it reads is what the
  // service recorded and not a value held by the runner.
  const HttpResponse board = Fetch(ServiceGet(Base(), paths::kLeaderboard, RebuildAccessToken(GamePrefs())));
  const auto read = ReadReply<FromJsonOBLeaderBoard>(board.body);
  ASSERT_TRUE(read) << board.body;
  EXPECT_EQ(read.record->currentScore, 40);
}

TEST_F(RunService, LeavingWithoutNetworkStillReachesTheNextSceneWithNoWaitAfterTheFailure) {
  LogIn();
  LoadRunner();
  ASSERT_TRUE(WaitForCountdown());
  InstallGameHttp(nullptr);
  mService.reset();
  // Taken just before the click, in engine time, so the half second below covers both the failed
  // call and the change of scene.
  const double left = Time::time;
  input().Click_HOME();
  ASSERT_TRUE(StepUntil([this] { return sceneIndex() == ToInt(SceneIndex::kMainMenu); }));
  EXPECT_LT(Time::time - left, 0.5) << "a refused connection ends the call at once";
}

// The challenge's date is a day in Colombo, which is 5 hours 30 minutes ahead of UTC. At 20:00 UTC
// it is already 01:30 of the next day there, so a UTC date would name the wrong day.
std::string Today() {
  return OperatorCalendar("Asia/Colombo")
      .Day(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
               .count());
}

TEST_F(RunService, AMetChallengeWithNoGiftsLeftSaysSo) {
  LogIn();
  AdminRequest add;
  add.group = "challenge";
  add.action = "add";
  add.date = Today();
  // The goal lies below the distance of 20 set later, so the challenge counts as met, and zero
  // gifts leaves the service nothing to hand out.
  add.goal = 10;
  add.gifts = 0;
  add.amount = 500;
  Admin(add);
  const HttpResponse today = Fetch(ServiceGet(Base(), paths::kDailyChallenge, RebuildAccessToken(GamePrefs())));
  const auto challenge = ReadReply<FromJsonOBDaily>(today.body);
  ASSERT_TRUE(challenge) << today.status << " " << today.body;
  // The runner takes the challenge's id from this static field, so it is filled with the id the
  // service gave before play starts.
  ScoreManager::DailyChallengeServiceID = challenge.record->challenge._id;
  LoadRunner();
  ASSERT_TRUE(WaitForCountdown());
  ScoreManager::SetDistance(20);
  input().CompleteDailyChallenge();
  ASSERT_TRUE(StepUntil([this] { return input().GoalTxt->enabled(); }));
  EXPECT_EQ(input().GoalTxt->text->text,
            "All gifts allocated for daily challenges were redeemed. Try again in next challenge");
  // Only the last call is compared, as the play start comes before it. A 204 carries no body, so
  // the sentence shown is the client's own.
  EXPECT_EQ(CallsOf(client()).back(), (std::pair<std::string, long>{"/v2/challenge/goal", 204}));
}

}  // namespace
}  // namespace brisko
