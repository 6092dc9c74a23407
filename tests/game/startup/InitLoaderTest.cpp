// The start-up scene against the real service: the review check decides
// the mode whatever the frames are like, a failed check shows the services
// panel without holding the game back, a rooted device stays here, and the
// first launch is reported once.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <regex>

#include "app/EmbeddedService.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/AnalyticsSdk.h"
#include "engine/device/DeviceIntegrity.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/settings/GameSettings.h"
#include "engine/ui/RectLayout.h"
#include "game/common/kit/LoadProgress.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/startup/InitLoader.h"
#include "game/startup/scene/StartUpProgress.h"
#include "game/startup/scene/StartUpScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/live_service/LiveService.h"

namespace brisko {
namespace {

using testing::LiveServiceTest;

// Runs the start-up scene against the live service, with a bare main menu scene in place of the
// game's own. A test prepares the settings, calls Start, then lets StepsToMenu run frames until
// the menu opens.
class InitLoaderTest : public LiveServiceTest {
 protected:
  void SetUp() override {
    LiveServiceTest::SetUp();
    Sdks::Reset();
    ScoreManager::isReview = false;
    mSettings.URL_TXT_Review = Base();
    // The count is taken while the menu scene is being built, so it is the exact step of the
    // hand-over even when one frame holds several fixed steps.
    mEngine.scenes().Register(ToInt(SceneIndex::kMainMenu), "MainMenu", [this](Scene& scene) {
      mStepsAtMenu = Time::fixedStepCount - mStepsAtStart;
      scene.CreateObject("Menu");
    });
  }
  void TearDown() override {
    // An installed root check would outlast the test, so it is removed here.
    DeviceIntegrity::Install(nullptr);
    Sdks::Reset();
    LiveServiceTest::TearDown();
  }
  // May be called again within a test: the step count starts afresh, and mLoader then points into
  // the newly loaded scene.
  void Start() {
    RegisterStartUpScene(mEngine.scenes(), &mSettings);
    mStepsAtStart = Time::fixedStepCount;
    mEngine.scenes().LoadNow(ToInt(SceneIndex::kStartUp));
    mLoader = SceneManager::ActiveScene()->Find("InitLoader")->GetComponent<InitLoader>();
  }
  [[nodiscard]] bool InMenu() const {
    return SceneManager::ActiveScene()->buildIndex() == ToInt(SceneIndex::kMainMenu);
  }
  // Frames of `seconds` each until the menu opens; the fixed steps the
  // start-up scene ran. `panelSeen` says whether the services panel showed.
  int StepsToMenu(float seconds, double limit = 8, bool* panelSeen = nullptr) {
    // The limit counts simulated seconds, not real ones: at 1/60 s a frame, 8 seconds are about
    // 480 frames. The short sleep in each round gives the service real time to answer.
    for (double t = 0; t < limit && !InMenu(); t += seconds) {
      mEngine.Frame(seconds);
      // The menu scene has no services panel, so the lookup is made only while the start-up scene
      // is active. Once seen, the flag stays set.
      if (panelSeen != nullptr && !InMenu())
        *panelSeen |= SceneManager::ActiveScene()->Find("Canvas/ServicesPanel")->activeSelf();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A result of -1 means that the menu did not open within the limit.
    return InMenu() ? static_cast<int>(mStepsAtMenu) : -1;
  }
  // The real service, answering the review check with `status`.
  void RestartServiceAnswering(int status) {
    // The address is read again afterwards, because the one stored in SetUp belongs to the service
    // before the restart.
    RestartServiceWith({{"review_status = 202", "review_status = " + std::to_string(status)}});
    mSettings.URL_TXT_Review = Base();
  }

  GameSettings mSettings;
  InitLoader* mLoader = nullptr;
  std::int64_t mStepsAtStart = 0;
  std::int64_t mStepsAtMenu = 0;
};

// Frames of 1/60 s are shorter than a fixed step of 0.02 s, so some run no step at all and the 50
// steps take about 60 frames.
TEST_F(InitLoaderTest, A202OpensTheMenuAfterFiftyStepsOutOfReviewMode) {
  Start();
  // The answer came long before: the fiftieth step hands over.
  EXPECT_EQ(StepsToMenu(1.0f / 60), InitLoader::kHandOverStep);
  EXPECT_FALSE(ScoreManager::isReview);
}

TEST_F(InitLoaderTest, ReviewModeDoesNotDependOnHowFramesFall) {
  RestartServiceAnswering(200);
  // Short frames, and long ones whose fixed steps the engine drops: the
  // answer decides alike, and never before the fiftieth step.
  mEngine.RemoveModule(mSettling);
  for (float frame : {1.0f / 60, 0.3f}) {
    SCOPED_TRACE(frame);
    // The round before left this true, and a review mode that is already set keeps the check from
    // being asked.
    ScoreManager::isReview = false;
    Start();
    // The answer arrives in real time, so it can come after step 50; only the lower bound is
    // certain.
    EXPECT_GE(StepsToMenu(frame), InitLoader::kHandOverStep);
    EXPECT_TRUE(ScoreManager::isReview);
  }
}

TEST_F(InitLoaderTest, TheLoadingBarFollowsTheStepsTheAnswerAndTheBackgroundWorkAndNeverGoesBack) {
  // The bar is the mean of three shares: steps out of 50, the answer, and background parts out of
  // the 2 announced here. At step 26 with one part done, that is (0.52 + 1 + 0.5) / 3, about 0.67.
  LoadProgress::Expect(2);
  Start();
  const auto& bar = *SceneManager::ActiveScene()->Find("Canvas/Backdrop/LoadingBar")->GetComponent<StartUpProgress>();
  const auto& fill = *SceneManager::ActiveScene()->Find("Canvas/Backdrop/LoadingBar/Fill")->GetComponent<RectLayout>();
  float last = 0;
  const auto step = [&](int frames) {
    for (int k = 0; k < frames; ++k) {
      // A frame as long as one fixed step runs one step, so frames and steps can be counted alike
      // here.
      mEngine.Frame(Time::fixedDeltaTime);
      EXPECT_GE(bar.shown(), last) << "the bar went back";
      last = bar.shown();
    }
  };
  step(25);  // half the steps, the answer in, no background work done
  EXPECT_NEAR(bar.shown(), (0.5f + 1 + 0) / 3, 0.03f);
  EXPECT_NEAR(fill.sizeDelta.x, bar.width * bar.shown(), 0.01f);
  LoadProgress::PartDone();
  step(1);
  EXPECT_NEAR(bar.shown(), (26.0f / 50 + 1 + 0.5f) / 3, 0.03f);
  LoadProgress::PartDone();
  // This ends at step 46, four short of the hand-over, because bar and fill refer to objects of
  // the start-up scene.
  step(20);
  EXPECT_NEAR(bar.shown(), (46.0f / 50 + 1 + 1) / 3, 0.03f);
  EXPECT_FALSE(InMenu());
}

TEST_F(InitLoaderTest, AReviewModeChosenBeforeTheStartStandsAndNothingIsAsked) {
  ScoreManager::isReview = true;
  // Capturing has to begin before Start, or a request made while the scene loads would be missed.
  testing::LogCapture log;
  Start();
  EXPECT_EQ(StepsToMenu(1.0f / 60), InitLoader::kHandOverStep);
  EXPECT_TRUE(ScoreManager::isReview);
  EXPECT_FALSE(log.Contains("iOS Call review"));
}

TEST_F(InitLoaderTest, AFailedCheckShowsTheServicesPanelAndTheMenuStillOpens) {
  const std::string bases[] = {Base() + "/nothing-here", DeadBase()};
  for (const std::string& base : bases) {
    SCOPED_TRACE(base);
    mSettings.URL_TXT_Review = base;
    Start();
    // Cleared for each address, since StepsToMenu only ever sets it.
    bool panelSeen = false;
    EXPECT_GE(StepsToMenu(1.0f / 60, 8, &panelSeen), InitLoader::kHandOverStep);
    EXPECT_TRUE(panelSeen);
    EXPECT_FALSE(ScoreManager::isReview);
  }
}

TEST_F(InitLoaderTest, ARootedDeviceStaysOnItsBlockingPanel) {
  DeviceIntegrity::Install(std::make_unique<FixedRootCheck>(true));
  Start();
  GameObject* rooted = SceneManager::ActiveScene()->Find("Canvas/rootPanel");
  EXPECT_FALSE(rooted->activeSelf());
  // Five seconds hold about 250 steps, five times the 50 after which the menu can open on another
  // device.
  EXPECT_EQ(StepsToMenu(1.0f / 60, 5), -1) << "a rooted device reached the menu";
  EXPECT_TRUE(rooted->activeSelf());
}

TEST_F(InitLoaderTest, AReviewCheckThatNeverAnswersHoldsTheMenuBackFourSecondsAtMost) {
  // A service that takes the connection and never answers, which ours never does.
  const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, which lets the system choose a free one at bind; getsockname then reads back
  // which one it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The system completes connections to a listening socket by itself, so the client connects
  // although accept is never called.
  ASSERT_EQ(::listen(silent, 4), 0);
  socklen_t length = sizeof address;
  ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
  mSettings.URL_TXT_Review = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  mEngine.RemoveModule(mSettling);
  Start();
  const int steps = StepsToMenu(1.0f / 60, 7);
  ::close(silent);
  // No answer can shorten the wait, so the count is exact: 50 steps plus four seconds of 200 steps
  // make 250, within the limit of 7 seconds.
  EXPECT_EQ(steps, InitLoader::kHandOverStep + InitLoader::kReviewWaitSteps);
  EXPECT_FALSE(ScoreManager::isReview);
}

TEST_F(InitLoaderTest, TheFirstLaunchIsReportedOnce) {
  // Start does not clear the recorder, so this counts over both starts and a second report would
  // make it 2.
  auto launches = [] {
    int n = 0;
    for (const SdkCall& call : Sdks::Recorder().calls()) n += call.method == "TrackEvent" && call.name == "Launch";
    return n;
  };
  Start();
  Step();
  EXPECT_EQ(launches(), 1);
  // This stored 0 is what the second start finds, and it must keep the launch from being reported
  // again.
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kFirstLaunch), 0);
  Start();
  Step();
  EXPECT_EQ(launches(), 1);
}

TEST(InitLoaderChk, ResetsTheBankAndLevelsUnlessTheStoredHashMatches) {
  GameSettings settings;
  settings.SaveHashPrefix = "dev.brisko.z7pB1WwiAKTfxmflQhY.dev";
  settings.SaveHashSuffix = "dev_brisko-1PZQxQrWYJFQ4xK9-dev";
  // Each case gets a new store, so no hash is left from the one before. The values 900 and 4
  // differ from the reset values 0 and 1, which makes a reset visible.
  auto store = [] {
    auto s = std::make_unique<PreferenceStore>();
    SetPref(*s, prefs::kCoinBank, 900);
    SetPref(*s, prefs::kShieldLevel, 4);
    return s;
  };
  const auto kept = [&](PreferenceStore& s) {
    return GetPref(s, prefs::kCoinBank) == 900 && GetPref(s, prefs::kShieldLevel) == 4;
  };

  auto matching = store();
  StoreSavedValuesHash(settings, *matching);
  InitLoader::Chk(settings, *matching);
  EXPECT_TRUE(kept(*matching));

  // A store without a hash counts as a mismatch. As kept turns false when just one value changes,
  // the bank and the level are also checked one by one.
  auto absent = store();
  InitLoader::Chk(settings, *absent);
  EXPECT_FALSE(kept(*absent));
  EXPECT_EQ(GetPref(*absent, prefs::kCoinBank), 0);
  EXPECT_EQ(GetPref(*absent, prefs::kShieldLevel), 1);

  auto edited = store();
  StoreSavedValuesHash(settings, *edited);
  // The hash was stored for a bank of 900, so changing the bank afterwards breaks the match and
  // Chk sets it to 0.
  SetPref(*edited, prefs::kCoinBank, 999999);
  InitLoader::Chk(settings, *edited);
  EXPECT_EQ(GetPref(*edited, prefs::kCoinBank), 0);
}

}  // namespace
}  // namespace brisko
