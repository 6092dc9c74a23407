/*
 * Sets up the real runner scene for tests against a live service and gives them short ways to its
 * parts. SetUp loads the settings and registers the scenes, then a test may redirect the base
 * before LoadRunner builds the runner.
 */
#include "tests/game/runner/client/OnlineRunner.h"

#include <sstream>

#include "app/ServiceBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/settings/GameSettingsLoader.h"
#include "engine/ui/Label.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/client/RunServiceClient.h"
#include "game/runner/controls/CountDown.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/scene/RunnerScene.h"
#include "server/config/ServiceSettingsLoader.h"

namespace brisko::testing {

void OnlineRunnerTest::SetUp() {
  LiveServiceTest::SetUp();
  // A fatal failure in the base's SetUp returns only from that function, so it has to be checked
  // here before going on.
  if (HasFatalFailure()) return;
  const GameSettingsResult loaded = LoadGameSettings(BRISKO_CONFIG_FILE);
  ASSERT_TRUE(loaded) << loaded.error;
  mSettings = *loaded.settings;
  UseBase(Base());
  Random::InitState(5);
  mEngine.scenes().Register(ToInt(SceneIndex::kMainMenu), "Menu", [](Scene& scene) { scene.CreateObject("Menu"); });
  mEngine.scenes().Register(ToInt(SceneIndex::kScoreScreen), "Score", [](Scene& scene) { scene.CreateObject("Score"); });
  // The scene gets the address of the fixture's own settings, not a copy, so they must outlive its
  // use.
  RegisterRunnerScene(mEngine.scenes(), &mSettings);
}

void OnlineRunnerTest::UseBase(const std::string& base) { UseServiceBase(mSettings, base); }

void OnlineRunnerTest::LoadRunner(bool review) {
  // Stored state is loaded first, so that the values set below win over it.
  LoadGameState(GamePrefs());
  ScoreManager::isReview = review;
  ScoreManager::tuteOn = false;
  ScoreManager::SetDistance(0);
  ScoreManager::SetCoinCount(0);
  ScoreManager::SetCoinReviveCount(1);
  ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(SceneIndex::kRunner)));
}

bool OnlineRunnerTest::WaitForCountdown(double seconds) {
  return StepUntil([this] { return countdownOn(); }, seconds);
}

InputManager& OnlineRunnerTest::input() {
  return *mEngine.scenes().active()->Find("InputManager")->GetComponent<InputManager>();
}

RunServiceClient& OnlineRunnerTest::client() {
  return *mEngine.scenes().active()->Find("InputManager")->GetComponent<RunServiceClient>();
}

int OnlineRunnerTest::sceneIndex() { return mEngine.scenes().active()->buildIndex(); }

bool OnlineRunnerTest::countdownOn() { return input().countDown->enabled(); }

bool OnlineRunnerTest::errorShown() { return input().ServiceErrorDialog->activeSelf(); }

bool OnlineRunnerTest::retryShown() { return input().ServiceRetryButton->activeSelf(); }

std::string OnlineRunnerTest::errorText() { return input().ServiceErrorMsgTXT->text; }

std::string OnlineRunnerTest::Admin(const AdminRequest& request) {
  auto loaded = LoadServiceSettings(mConfig);
  // A fatal assertion can't be used in a function that returns a value, so the failure is recorded
  // and an empty string returned.
  EXPECT_TRUE(loaded) << loaded.error;
  if (!loaded) return {};
  ServiceSettings settings = *loaded.settings;
  // Points the command at the database under the test's own directory.
  settings.db = "sqlite:" + (mDir / "service" / "brisko.db").string();
  std::ostringstream out, err;
  EXPECT_EQ(RunAdminCommand(request, settings, out, err), 0) << err.str();
  return out.str();
}

}  // namespace brisko::testing
