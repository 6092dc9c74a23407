// The autopilots in an online run, on the real runner scene and the real
// service: at a cash machine the wheel looks the reward up and the run goes
// on; at game over, coin revives while the coins and the limit allow, then
// the score button, which closes the session with the score.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/GameOverPilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/UiInputModule.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/client/RunServiceClient.h"
#include "game/runner/controls/InputManager.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "tests/game/runner/client/OnlineRunner.h"

namespace brisko {
namespace {

class OnlineAutopilot : public testing::OnlineRunnerTest {
 protected:
  void SetUp() override {
    OnlineRunnerTest::SetUp();
    mEngine.AddModule(mUiInput);
  }
  // The pilot's touches, then a frame.
  void PilotFrame() {
    mPilot->Frame(mFrame++, nullptr);
    Step();
  }
  bool PilotUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) PilotFrame();
    return done();
  }
  void Die() {
    LerpMover& lerp = *LerpMover::Instance();
    // Past any shield, as an obstacle the rules do not survive.
    ASSERT_TRUE(StepUntil([&lerp] { return lerp.ShieldTicks() >= lerp.ShieldTicksLimit(); }, 30));
    lerp.HitObstacle();
    ASSERT_TRUE(PilotUntil([&lerp] { return lerp.wiring().GameOverPanel->activeSelf(); })) << "no game over";
  }

  UiInputModule mUiInput;
  std::optional<GameOverPilot> mPilot;
  std::int64_t mFrame = 0;
};

TEST_F(OnlineAutopilot, RevivesWithCoinsWhileItCanThenLeavesWithTheScore) {
  LogIn();
  SetPref(GamePrefs(), prefs::kCoinBank, 3500);
  LoadRunner();
  mPilot.emplace(*mEngine.scenes().active());
  ASSERT_TRUE(StepUntil([this] { return !input().firstStart(); }));
  LerpMover& lerp = *LerpMover::Instance();
  const auto coins = [] { return ScoreManager::RemainingCoinCount() + ScoreManager::CoinCount(); };
  for (int revive = 1; revive <= 2; ++revive) {
    SCOPED_TRACE(revive);
    Die();
    const int before = coins();
    ASSERT_TRUE(PilotUntil([&lerp] { return lerp.RiseUp() < 10; })) << "no revive";
    EXPECT_EQ(input().Revivals, std::to_string(revive));
    EXPECT_EQ(before - coins(), 1000 * revive);
    ASSERT_TRUE(PilotUntil([&lerp] { return !lerp.wiring().GameOverPanel->activeSelf(); }));
  }
  // The limit is reached: the third game over leaves through the score button.
  Die();
  ScoreManager::SetDistance(30);
  const std::string session = client().playSession();
  ASSERT_TRUE(PilotUntil([this] { return sceneIndex() == ToInt(SceneIndex::kScoreScreen); }));
  EXPECT_TRUE(mPilot->leaving());
  const HttpResponse board = Fetch(ServiceGet(Base(), paths::kLeaderboard, RebuildAccessToken(GamePrefs())));
  const auto read = ReadReply<FromJsonOBLeaderBoard>(board.body);
  ASSERT_TRUE(read);
  EXPECT_EQ(read.record->currentScore, 30);
}

TEST_F(OnlineAutopilot, ACashMachineLooksTheRewardUpWithTheServiceAndTheRunGoesOn) {
  RestartServiceWith({{"chance = 0.25", "chance = 1.0"}});
  UseBase(Base());
  LogIn();
  Random::InitState(2);  // a track that meets a cash machine early
  LoadRunner();
  Autopilot pilot(*mEngine.scenes().active());
  LerpMover& lerp = *LerpMover::Instance();
  const auto frame = [&] {
    pilot.Frame(mFrame++, nullptr);
    Step();
  };
  // Up to four minutes of play until the wheel has shown and gone.
  bool wheelSeen = false;
  for (int i = 0; i < 60 * 240 && !(wheelSeen && !lerp.wiring().WheelPanel->activeSelf()); ++i) {
    frame();
    wheelSeen = wheelSeen || lerp.wiring().WheelPanel->activeSelf();
  }
  ASSERT_TRUE(wheelSeen) << "no cash machine in four minutes";
  ASSERT_FALSE(lerp.wiring().WheelPanel->activeSelf()) << "the wheel never let the run go";
  const auto& calls = client().calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[1].path, "/v2/reward/redeem/nonce");
  EXPECT_EQ(calls[1].status, 200);
  EXPECT_EQ(calls[2].path.rfind("/v2/reward/redeem/" + client().playSession() + "/", 0), 0u) << calls[2].path;
  EXPECT_EQ(calls[2].status, 200) << "the service's gift";
  const int distance = ScoreManager::Distance();
  for (int i = 0; i < 50 * 10; ++i) frame();
  EXPECT_GT(ScoreManager::Distance(), distance) << "the run goes on after the wheel";
}

}  // namespace
}  // namespace brisko
