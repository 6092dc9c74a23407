// Every way out of a run, pressed on the real panels against the real
// service: the run's coins are banked once, a new best is stored, the play
// session is closed with the run's score, and a replay starts from nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/client/RunServiceClient.h"
#include "game/runner/controls/InputManager.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "tests/game/runner/client/OnlineRunner.h"

namespace brisko {
namespace {

using LeavingARun = testing::OnlineRunnerTest;

constexpr int kRunCoins = 900;  // a wheel's coin gift among them
constexpr int kRunScore = 45;   // within the service's slack, however short the test's run

TEST_F(LeavingARun, EveryWayOutKeepsTheCoinsAndTheBestAndClosesTheSession) {
  // A player of its own each, so the leaderboard shows that run's score alone.
  struct Case {
    const char* name;
    const char* mobile;
    std::function<void(UiDriver&)> leave;
    SceneIndex next;
  };
  const auto gameOver = [](const char* button) {
    return [button](UiDriver& driver) {
      LerpMover::Instance()->GameOverUI();
      ASSERT_TRUE(driver.Press(std::string("Canvas/PanelGameOver/") + button)) << driver.lastError();
    };
  };
  const Case cases[] = {
      {"Replay on the game-over panel", "771234561", gameOver("ReplayButton"), SceneIndex::kRunner},
      {"Home on the game-over panel", "771234562", gameOver("HomeButton"), SceneIndex::kMainMenu},
      {"Home on the pause panel", "771234563",
       [](UiDriver& driver) {
         ASSERT_TRUE(driver.Press("Canvas/HUD/PauseButton")) << driver.lastError();
         ASSERT_TRUE(driver.Press("Canvas/PanelPause/HomeButton")) << driver.lastError();
       },
       SceneIndex::kMainMenu},
      {"Restart on the pause panel", "771234564",
       [](UiDriver& driver) {
         ASSERT_TRUE(driver.Press("Canvas/HUD/PauseButton")) << driver.lastError();
         ASSERT_TRUE(driver.Press("Canvas/PanelPause/RestartButton")) << driver.lastError();
       },
       SceneIndex::kRunner},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogIn(c.mobile);
    SetPref(GamePrefs(), prefs::kCoinBank, 0);
    SetPref(GamePrefs(), prefs::kHighScore, 0);
    LoadRunner();
    ASSERT_TRUE(WaitForCountdown());
    LerpMover::Instance()->HitSheild();  // alive until it is left
    ASSERT_TRUE(StepUntil([] { return LerpMover::Instance()->isActiveAndEnabled(); })) << "the run never started";
    Step(60);
    const std::string session = client().playSession();
    ScoreManager::SetCoinCount(kRunCoins);
    ScoreManager::SetDistance(kRunScore);
    ScoreManager::SetCoinReviveCount(3);

    UiDriver driver(mEngine, 1.0f / 60);
    c.leave(driver);
    if (c.next == SceneIndex::kRunner) {
      // The next run has a session of its own.
      ASSERT_TRUE(StepUntil([&] { return !client().playSession().empty() && client().playSession() != session; }));
    } else {
      ASSERT_TRUE(StepUntil([&] { return sceneIndex() == ToInt(c.next); }));
    }

    EXPECT_EQ(ScoreManager::RemainingCoinCount(), kRunCoins);
    EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinBank), kRunCoins);
    EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinCountHash), CoinCountHash(mSettings, kRunCoins));
    // The runner may pass a point or two while the buttons are pressed.
    const int best = GetPref(GamePrefs(), prefs::kHighScore);
    EXPECT_GE(best, kRunScore);
    EXPECT_LE(best, kRunScore + 2);
    const HttpResponse board = Fetch(ServiceGet(Base(), paths::kLeaderboard, RebuildAccessToken(GamePrefs())));
    const auto read = ReadReply<FromJsonOBLeaderBoard>(board.body);
    ASSERT_TRUE(read) << board.status << " " << board.body;
    EXPECT_EQ(read.record->currentScore, best) << "the session was closed with the run's score";

    if (c.next == SceneIndex::kRunner) {
      EXPECT_EQ(ScoreManager::Distance(), 0);
      EXPECT_EQ(ScoreManager::CoinCount(), 0);
      EXPECT_EQ(ScoreManager::CoinReviveCount(), 1) << "the first coin revive of a run costs 1000";
      EXPECT_EQ(LerpMover::Instance()->wiring().ScoreTXT->text, "0 m");
      // Leaving the new run at once banks nothing more.
      input().Click_HOME();
      ASSERT_TRUE(StepUntil([&] { return sceneIndex() == ToInt(SceneIndex::kMainMenu); }));
      EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinBank), kRunCoins);
    }
  }
}

}  // namespace
}  // namespace brisko
