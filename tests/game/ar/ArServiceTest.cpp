// The marker game's start and end of play, and the cash machine's reward,
// against the real game service on loopback.
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/DevLogin.h"
#include "engine/ar/ARCamera.h"
#include "engine/ar/ARCameraView.h"
#include "engine/ar/ARTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/settings/GameSettingsLoader.h"
#include "engine/ui/UiDriver.h"
#include "game/ar/marker/ARGameController.h"
#include "game/ar/marker/GameController.h"
#include "game/ar/marker/scene/ArMarkerScene.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/ui_effects/PanelFade.h"
#include "tests/support/LogCapture.h"
#include "tests/support/live_service/LiveService.h"

namespace brisko {
namespace {

// Tests call Open themselves instead of having SetUp load the scene, because whether somebody is
// logged in, which address the service has and whether the digest is sent must all be settled
// before the scene loads and its start of play goes out.
class ArServiceTest : public testing::LiveServiceTest {
 protected:
  void SetUp() override {
    LiveServiceTest::SetUp();
    ARCamera::Reset();
    const GameSettingsResult loaded = LoadGameSettings(BRISKO_CONFIG_FILE);
    ASSERT_TRUE(loaded) << loaded.error;
    mSettings = *loaded.settings;
    mDriver = std::make_unique<UiDriver>(mEngine, 1.0f / 60);
  }
  void TearDown() override {
    // The driver was built on the engine, so it goes before the base class tears down.
    mDriver.reset();
    LiveServiceTest::TearDown();
  }
  void Open(const std::string& base) {
    // The address has to be in place before LoadNow, since the scene gets a pointer to mSettings
    // and the start of play follows from the load.
    mSettings.URL_TXT = base;
    LoadGameState(GamePrefs());
    RegisterArMarkerScene(mEngine.scenes(), &mSettings);
    // A menu of one object is enough here: the tests only ask whether its scene became the active
    // one.
    mEngine.scenes().Register(ToInt(SceneIndex::kMainMenu), "MainMenu", [](Scene& s) { s.CreateObject("UIManager"); });
    ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(SceneIndex::kArMarkerGame)));
    flow = GameController::Instance();
  }
  [[nodiscard]] bool Shown(const char* path) const {
    // A missing object counts as not shown, just like one that is inactive or sits under an
    // inactive parent.
    const GameObject* object = mDriver->Find(path);
    return object != nullptr && object->activeInHierarchy();
  }
  [[nodiscard]] static int ActiveScene() { return SceneManager::ActiveScene()->buildIndex(); }

  GameSettings mSettings;
  std::unique_ptr<UiDriver> mDriver;
  // Points into the loaded scene, so it is stale once the menu or a replay has replaced that
  // scene.
  GameController* flow = nullptr;
};

TEST_F(ArServiceTest, StartOpensTheCameraAndTheEndBanksThePlayAndLoadsTheMenu) {
  LogIn();
  Open(Base());
  EXPECT_TRUE(Shown("Canvas/LoadingPanel"));
  EXPECT_FALSE(flow->arCamera->enabled()) << "off until the start of play succeeds";
  ASSERT_TRUE(StepUntil([&] { return flow->arCamera->enabled(); }));
  EXPECT_EQ(flow->playSession().size(), 32u);
  EXPECT_FALSE(Shown("Canvas/LoadingPanel"));
  EXPECT_TRUE(ARCamera::isStarted());

  // Four in the bank and three from this play make the seven expected below.
  SetPref(GamePrefs(), prefs::kDiamondBank, 4);
  ARGameController& game = *flow->arController;
  game.score = 4;  // within what the service believes of a play this short
  game.diamonds = 3;
  game.EndGame();
  // Copied now, because loading the menu takes the controller and its session away before the log
  // is checked.
  const std::string session = flow->playSession();
  testing::LogCapture log;
  ASSERT_TRUE(mDriver->Press("Canvas/GameOverPanel/HomeButton")) << mDriver->lastError();
  // No frame has run since the press, so this total cannot depend on the service's reply.
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kDiamondBank), 7) << "banked before the request goes out";
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == ToInt(SceneIndex::kMainMenu); }));
  EXPECT_TRUE(log.Contains("EndServiceCall(int level)"));
  EXPECT_TRUE(log.Contains("/v2/play/end/" + session + " -> 200")) << log.Joined();
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kHighScoreAR), 4);
  EXPECT_EQ(ScoreManager::HighScoreAR(), 4);
}

TEST_F(ArServiceTest, AStartRefusedShowsTheRetryWhichStartsThePlayOnceLoggedIn) {
  Open(Base());  // nobody logged in: the service refuses the call
  ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/ServiceErrorDialog"); }));
  EXPECT_EQ(mDriver->ReadLabel("Canvas/ServiceErrorDialog/Message"), "Something went wrong! Please try later.");
  EXPECT_TRUE(Shown("Canvas/ServiceErrorDialog/RetryButton"));
  EXPECT_FALSE(flow->arCamera->enabled());
  // The dialog is still open at this point; only the login has changed, so a retry that succeeds
  // proves the button sends the start again.
  LogIn();
  ASSERT_TRUE(mDriver->Press("Canvas/ServiceErrorDialog/RetryButton")) << mDriver->lastError();
  ASSERT_TRUE(StepUntil([&] { return flow->arCamera->enabled(); }));
  mDriver->StepFor(PanelFade::kSeconds);  // the reply can come in while the dialog goes out
  EXPECT_FALSE(Shown("Canvas/ServiceErrorDialog"));
}

// A PIN login on another phone replaced the token: the start goes to the
// menu's login instead of a retry that cannot help.
TEST_F(ArServiceTest, AStartWithAReplacedTokenGoesBackToTheLogin) {
  // The same number logs in twice, here and on the other phone, which is what makes the first
  // token the replaced one.
  LogIn("771234595");
  {
    // A store of its own keeps the new token out of GamePrefs, so the game still starts with the
    // old one.
    PreferenceStore otherPhone;
    std::string error;
    ASSERT_TRUE(DevLogin(Base(), mService->smsOutbox(), "771234595", otherPhone, error)) << error;
  }
  Open(Base());
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == ToInt(SceneIndex::kMainMenu); })) << "the start stayed in the game";
  // Both values are read after the menu has loaded, so they outlast the scene that set them.
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kLoggedOutNotice), 1);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kFirstLoginX), -1);
}

TEST_F(ArServiceTest, WithoutTheServiceTheStartShowsWrongAndTheEndStillLeavesWithTheDiamonds) {
  LogIn();
  Open(DeadBase());
  ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/ServiceErrorDialog"); }));
  EXPECT_EQ(mDriver->ReadLabel("Canvas/ServiceErrorDialog/Message"), "Something went wrong! Please try later.");
  flow->arController->diamonds = 2;
  // An ObjectRef turns false when its object is destroyed, while the plain flow pointer would
  // dangle after the reload.
  const ObjectRef<GameObject> before(flow->gameObject());
  flow->Click_Relpay();
  // The scene index is the same before and after a replay, so the wait looks for the old
  // controller to be gone and a new one to be there.
  ASSERT_TRUE(StepUntil([&] { return !before && GameController::Instance() != nullptr; }));
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kDiamondBank), 2);
  EXPECT_EQ(ActiveScene(), ToInt(SceneIndex::kArMarkerGame)) << "the replay reloads the scene itself";
}

// What the service's reward settings make of a cash machine: a data gift,
// nothing (the game's own wheel decides), or a gift on the second key.
struct ArRewardCase {
  // Also becomes the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Pairs of a settings text as it stands and the text that takes its place.
  std::vector<std::pair<std::string, std::string>> settingsEdits;
  bool serviceGift;
  std::vector<std::string> replies;  // the statuses of the redeem requests
  bool validation = true;            // the game sends the digest
};

void PrintTo(const ArRewardCase& c, std::ostream* os) { *os << c.name; }

class ArRewardServiceTest : public ArServiceTest, public ::testing::WithParamInterface<ArRewardCase> {};

TEST_P(ArRewardServiceTest, TheCashMachineAsksTheServiceForItsGift) {
  const ArRewardCase& c = GetParam();
  // Comes before the login and the scene, so that both the token and the play belong to the
  // service with the edited settings.
  RestartServiceWith(c.settingsEdits);
  mSettings.validationEnabled = c.validation;
  LogIn();
  Open(Base());
  ASSERT_TRUE(StepUntil([&] { return flow->arCamera->enabled(); }));
  const std::string session = flow->playSession();

  testing::LogCapture log;
  flow->RewardHit();
  // -1 means no answer yet; the wheel test shows the same value keeping the wheel turning.
  EXPECT_EQ(flow->HasAtmGift, -1) << "waiting for the service";
  ASSERT_TRUE(StepUntil([&] { return flow->HasAtmGift != -1; }));
  // With the digest the path goes on after the session, so a slash follows it; without it the
  // session ends the path and the log's arrow comes next.
  const std::string path = "/v2/reward/redeem/" + session + (c.validation ? "/" : " -> ");
  EXPECT_TRUE(log.Contains(path)) << log.Joined();
  for (const std::string& status : c.replies) EXPECT_TRUE(log.Contains(" -> " + status + " in")) << status;
  if (c.serviceGift) {
    EXPECT_EQ(flow->HasAtmGift, 1);
    EXPECT_EQ(flow->ID_Gift, 0) << "a data gift";
    EXPECT_EQ(ScoreManager::TempInt, 0);
    EXPECT_TRUE(ScoreManager::TempString.ends_with(" MB")) << ScoreManager::TempString;
  } else {
    EXPECT_EQ(flow->HasAtmGift, 0);
    // 2 is nothing and 3 is five bombs, the two results selectInAppGift can draw.
    EXPECT_TRUE(flow->ID_Gift == 2 || flow->ID_Gift == 3) << "the local draw decided";
  }
}

// A chance of 1.0 or 0.0 takes the luck out of the service's draw, so each case has one outcome.
// With the rotated key one hit makes two requests, answered 201 and then 200, and still ends in a
// single gift.
INSTANTIATE_TEST_SUITE_P(
    Service, ArRewardServiceTest,
    ::testing::Values(ArRewardCase{"GivesAGift", {{"chance = 0.25", "chance = 1.0"}}, true, {"200"}},
                      ArRewardCase{"HasNothingToGive", {{"chance = 0.25", "chance = 0.0"}}, false, {"406"}},
                      ArRewardCase{"RotatedKeyGivesOnTheSecondKey",
                                   {{"chance = 0.25", "chance = 1.0"}, {"key_rotation = false", "key_rotation = true"}},
                                   true,
                                   {"201", "200"}},
                      ArRewardCase{"WithoutValidationWhereTheServiceAllowsIt",
                                   {{"chance = 0.25", "chance = 1.0"},
                                    {"allow_unvalidated_redeem = false", "allow_unvalidated_redeem = true"}},
                                   true,
                                   {"200"},
                                   false}),
    [](const ::testing::TestParamInfo<ArRewardCase>& info) { return info.param.name; });

}  // namespace
}  // namespace brisko
