// The score screen as the game loads it after a run: the count-up and what
// it stores, where each button leads and what it resets, and sharing.
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/Files.h"
#include "engine/device/ShareSheet.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "game/common/sharing/ScreenshotShare.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/LanguageId.h"
#include "game/runner/scene/RunnerScene.h"
#include "game/score/ScoreAnimator.h"
#include "game/score/scene/ScoreScene.h"
#include "tests/support/ShareFolder.h"
#include "tests/support/Waiting.h"

namespace brisko {
namespace {

using testing::ShareFolder;

// The state at the end of a run, before the screen credits anything: bank excludes this run's
// coins, and best is the record before this run. The order matters, since the tests fill it by
// position.
struct RunResult {
  int distance;
  int coins;
  int bank;
  int best;
};

class ScoreScreenTest : public ::testing::Test {
 protected:
  // Time, input, random numbers and scores are static and carry over between tests in one process,
  // so each test sets them again. The runner is registered in full because the tests play on in
  // it, while the menu is a stub that only has to be reachable.
  void SetUp() override {
    Time::Reset();
    Input::Reset();
    Random::InitState(5);
    InstallGamePrefs(nullptr);
    LoadGameState(GamePrefs());
    ScoreManager::isReview = true;
    ScoreManager::LanID = LanguageId::kEnglish;
    RegisterScoreScene(mEngine.scenes());
    RegisterRunnerScene(mEngine.scenes());
    mEngine.scenes().Register(ToInt(SceneIndex::kMainMenu), "MainMenu",
                              [](Scene& scene) { scene.CreateObject("UIManager"); });
    mDriver = std::make_unique<UiDriver>(mEngine);
  }
  // The driver was built on the engine, so it goes before the engine shuts down.
  void TearDown() override {
    mDriver.reset();
    mEngine.Shutdown();
  }

  // The screen as a run that ended so leaves it.
  void Open(RunResult run) {
    // The scores must be in place before the load: the bank is already credited when LoadNow
    // returns, without a single frame.
    ScoreManager::SetDistance(run.distance);
    ScoreManager::SetCoinCount(run.coins);
    ScoreManager::SetRemainingCoinCount(run.bank);
    ScoreManager::SetHighScore(run.best);
    ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(SceneIndex::kScoreScreen)));
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) mEngine.Frame(Time::fixedDeltaTime);
  }
  // The result is dereferenced unchecked, so the row must exist in the active scene.
  std::string Shown(const char* row) { return *mDriver->ReadLabel(std::string("Canvas/PanelScore/") + row + "/Value"); }
  Scene& scene() { return *mEngine.scenes().active(); }

  Engine mEngine;
  std::unique_ptr<UiDriver> mDriver;
};

TEST_F(ScoreScreenTest, TheCountUpShowsEachStageAndStoresANewBestOnly) {
  struct Case {
    const char* name;
    RunResult run;
    bool newBest;
  };
  // The first case beats its best by 477 and banks 10 + 65 = 75. The second ties at 250, which
  // must not count as a new best. The third adds 0 coins, so its bank stays at 320.
  const Case cases[] = {
      {"a new best", {777, 65, 10, 300}, true},
      {"equal to the best", {250, 40, 1000, 250}, false},
      {"no coins", {50, 0, 320, 900}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs fresh prefs: the best stored by the first case would otherwise make HasKey
    // true in the later ones.
    InstallGamePrefs(nullptr);
    Open(c.run);
    const int credited = c.run.bank + c.run.coins;
    // Before any step the coins are in the bank and a new best is stored,
    // so leaving at once keeps both.
    EXPECT_EQ(ScoreManager::RemainingCoinCount(), credited);
    EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinBank), credited);
    EXPECT_EQ(GamePrefs().HasKey(prefs::kHighScore.key), c.newBest);
    // The 0 is what an absent key reads as. Open sets the best in ScoreManager without storing it,
    // so only the screen itself can have written this pref.
    EXPECT_EQ(GetPref(GamePrefs(), prefs::kHighScore), c.newBest ? c.run.distance : 0);
    // The label lags behind the data on purpose: the bank already holds the credited sum, while
    // the row still shows the old one until its own stage has run.
    EXPECT_EQ(Shown("BalanceRow"), std::to_string(c.run.bank));
    EXPECT_EQ(Shown("BestRow"), std::to_string(c.run.best));

    Step(ScoreAnimator::kStepsPerStage);
    EXPECT_EQ(Shown("DistanceRow"), std::to_string(c.run.distance));
    Step(ScoreAnimator::kStepsPerStage);
    EXPECT_EQ(Shown("CoinsRow"), std::to_string(c.run.coins));
    EXPECT_EQ(Shown("BalanceRow"), std::to_string(c.run.bank)) << "the balance counts from what it held";
    Step(ScoreAnimator::kStepsPerStage);
    EXPECT_EQ(Shown("BalanceRow"), std::to_string(credited));
    EXPECT_EQ(GamePrefs().HasKey(prefs::kHighScore.key), c.newBest);
    EXPECT_EQ(ScoreManager::HighScore(), c.newBest ? c.run.distance : c.run.best);
    Step();
    // Integer division, as in the count-up. With 20 steps a stage, 477 / 20 gives 23, so a best of
    // 300 would first show 323.
    const int firstStep = c.run.best + (c.run.distance - c.run.best) / ScoreAnimator::kStepsPerStage;
    EXPECT_EQ(Shown("BestRow"), std::to_string(c.newBest ? firstStep : c.run.best)) << "counted up from the old best";
    // Together with the single step above this is one step more than a stage. The last value has
    // to be set exactly, since whole increments fall short: 20 steps of 23 from 300 reach only
    // 760, not 777.
    Step(ScoreAnimator::kStepsPerStage);
    EXPECT_EQ(Shown("BestRow"), std::to_string(c.newBest ? c.run.distance : c.run.best));
    if (c.newBest) {
      EXPECT_EQ(GetPref(GamePrefs(), prefs::kHighScore), c.run.distance);
    }
    EXPECT_EQ(scene().Find("Canvas/PanelScore/NewBest")->GetComponent<Label>()->enabled(), c.newBest)
        << "the celebration follows a new best only";
  }
}

TEST_F(ScoreScreenTest, ADistanceBelowTwentyCountsInStepsOfNothingThenShowsItExactly) {
  Open({13, 0, 0, 100});
  // 13 divided by the steps of a stage is 0 in integers, so the label stays at 0 until the stage's
  // last step writes the true distance.
  Step(ScoreAnimator::kStepsPerStage - 1);
  EXPECT_EQ(Shown("DistanceRow"), "0");
  Step();
  EXPECT_EQ(Shown("DistanceRow"), "13");
}

// Replay and skip both start a new run from 0 at the first coin revive's
// price, without the coins the screen already banked; the menu is scene 1.
TEST_F(ScoreScreenTest, ReplaySkipAndMenuLeadWhereTheySayWithWhatTheyKeep) {
  struct Case {
    const char* button;
    SceneIndex next;
    int distanceAfter;
    int reviveCountAfter;
  };
  for (const Case& c : {Case{"Canvas/PlayButtons/PlayButton", SceneIndex::kRunner, 0, 1},
                        Case{"Canvas/PlayButtons/SkipButton", SceneIndex::kRunner, 0, 1},
                        Case{"Canvas/MenuButtons/MenuButton", SceneIndex::kMainMenu, 300, 3}}) {
    SCOPED_TRACE(c.button);
    // Starts at 3 so that both outcomes can be told apart: 1 means the button reset the count, 3
    // means it was kept.
    ScoreManager::SetCoinReviveCount(3);
    Open({300, 40, 100, 500});
    ASSERT_TRUE(mDriver->Press(c.button)) << mDriver->lastError();
    // The press has completed the scene change by the time it returns. scene() asks the engine
    // again each time, so it gives the new scene.
    ASSERT_EQ(scene().buildIndex(), ToInt(c.next));
    EXPECT_EQ(ScoreManager::Distance(), c.distanceAfter);
    EXPECT_EQ(ScoreManager::CoinReviveCount(), c.reviveCountAfter);
    // 100 + 40 = 140. Crediting the coins a second time on the way out would give 180.
    EXPECT_EQ(ScoreManager::RemainingCoinCount(), 140) << "banked once";
    if (c.next == SceneIndex::kRunner) {
      EXPECT_EQ(ScoreManager::CoinCount(), 0) << "the run's coins are in the bank already";
      // Past the countdown the run counts on from where it starts.
      Step(400);
      EXPECT_GT(ScoreManager::Distance(), c.distanceAfter);
      // The upper limit catches a run that goes on from the old 300 instead of from 0.
      EXPECT_LT(ScoreManager::Distance(), c.distanceAfter + 40);
    }
  }
}

class ScoreSharingTest : public ScoreScreenTest {
 protected:
  void SetUp() override {
    ScoreScreenTest::SetUp();
    // The asset path is global and one test points it at a missing folder, so it is saved here and
    // restored in TearDown.
    mAssets = Files::AssetPath();
    mEngine.AddModule(mRenderer);
  }
  void TearDown() override {
    Files::SetAssetPath(mAssets);
    ScoreScreenTest::TearDown();
  }
  std::string Notice() { return *mDriver->ReadLabel("Canvas/ShareNotice/Text"); }

  ShareFolder mShared{"brisko-score-share"};
  // Refers into mShared, so it must be declared after it.
  const std::filesystem::path& mDir = mShared.dir();
  // Destroyed before the base class's mEngine, which is why the engine has to be shut down in
  // TearDown, while the renderer still exists.
  NullRenderer mRenderer;
  std::filesystem::path mAssets;
};

TEST_F(ScoreSharingTest, TheScreenshotIsKeptUnderANewNameEachTimeAndTheNoticeSaysWhere) {
  Open({120, 5, 0, 0});
  GameObject& shareButtons = *scene().Find("Canvas/ShareButtons");
  // The capture itself is brisko.png in both rounds. Only the copy under Shared gets a new name,
  // so the first shared picture isn't overwritten by the second.
  for (const char* kept : {"brisko.png", "brisko-2.png"}) {
    SCOPED_TRACE(kept);
    ASSERT_TRUE(mDriver->Press("Canvas/ShareButtons/ShareButton")) << mDriver->lastError();
    // The frame that pressed asked for the picture; the buttons are left out of it.
    EXPECT_FALSE(shareButtons.activeSelf());
    EXPECT_FALSE(scene().Find("Canvas/PlayButtons")->activeSelf());
    EXPECT_FALSE(scene().Find("Canvas/MenuButtons")->activeSelf());
    // These frames let the picture be written and shared. The next round's press also needs the
    // share button to be back.
    Step(5);
    EXPECT_TRUE(shareButtons.activeSelf()) << "the buttons are back once the picture is shared";
    EXPECT_TRUE(std::filesystem::is_regular_file(mDir / "brisko.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(mDir / "Shared" / kept));
    EXPECT_NE(Notice().find((mDir / "Shared" / kept).string()), std::string::npos) << Notice();
  }
}

// No back end takes the picture: after a bounded wait nothing is shared and
// the way on comes back; the share buttons, which would only fail again, do not.
TEST_F(ScoreSharingTest, APictureNeverWrittenGivesTheButtonsBackButShare) {
  // Undoes the registration from SetUp, so the capture request is made but never served.
  mEngine.RemoveModule(mRenderer);
  Open({120, 5, 0, 0});
  // The count is a running total, so it is compared with its value before the press rather than
  // with 0.
  const auto shares = ShareSheet::shareCount();
  ASSERT_TRUE(mDriver->Press("Canvas/ShareButtons/ShareButton")) << mDriver->lastError();
  GameObject& play = *scene().Find("Canvas/PlayButtons");
  GameObject& menu = *scene().Find("Canvas/MenuButtons");
  const double pressed = Time::time;
  // Twice the give-up time, counted in frames, so a wait that never ends fails the test instead of
  // hanging it.
  const int bound = static_cast<int>(2 * kCaptureGiveUpSeconds / Time::fixedDeltaTime);
  ASSERT_TRUE(testing::StepUntil([&] { return play.activeSelf(); }, [&] { Step(); }, bound,
                                 "the play buttons back after a picture never written"));
  // The buttons must not return early either. The clock was read after the press, so time spent
  // inside it isn't counted, and 0.1 seconds of slack allows for that.
  EXPECT_GE(Time::time - pressed, kCaptureGiveUpSeconds - 0.1);
  EXPECT_TRUE(menu.activeSelf());
  EXPECT_FALSE(scene().Find("Canvas/ShareButtons")->activeSelf());
  EXPECT_EQ(ShareSheet::shareCount(), shares);
  ASSERT_TRUE(mDriver->Press("Canvas/PlayButtons/SkipButton")) << mDriver->lastError();
  EXPECT_EQ(scene().buildIndex(), ToInt(SceneIndex::kRunner));
}

TEST_F(ScoreSharingTest, TheGamesPictureIsSharedFromTheAssetsAndNothingWhenItIsMissing) {
  ASSERT_TRUE(Files::Exists(Files::InAssets("AA.png"))) << "the build paints AA.png into " << Files::AssetPath();
  Open({120, 5, 0, 0});
  ASSERT_TRUE(mDriver->Press("Canvas/ShareButtons/ShareGameButton")) << mDriver->lastError();
  EXPECT_TRUE(std::filesystem::is_regular_file(mDir / "Shared" / "AA.png"));

  // The folder is never created, so the picture can't be found. The press must still succeed, and
  // only the share count has to stand still.
  Files::SetAssetPath(mDir / "no-assets");
  const auto shares = ShareSheet::shareCount();
  ASSERT_TRUE(mDriver->Press("Canvas/ShareButtons/ShareGameButton"));
  EXPECT_EQ(ShareSheet::shareCount(), shares);
}

}  // namespace
}  // namespace brisko
