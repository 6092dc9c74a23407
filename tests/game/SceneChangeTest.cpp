// What a scene leaves behind: nothing. The runner's layers, look, input,
// screenshot request and controllers are gone when another scene loads,
// and come back with the runner.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/Input.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/CoinsRef.h"
#include "game/runner/LerpMover.h"
#include "game/runner/int_.h"
#include "game/runner/scene/RunnerScene.h"
#include "game/runner/scene/RunnerTuning.h"

namespace brisko {
namespace {

namespace rt = runner_tuning;

// One engine goes through three loads: runner, menu, runner. The checks after the menu load turn
// the first runner checks around, so state that was never set can't pass as state that was cleaned
// up.
TEST(SceneChange, RunnerStateIsGoneInTheNextSceneAndBackWithTheRunner) {
  InstallGamePrefs(nullptr);
  ScoreManager::isReview = true;
  Engine engine;
  RegisterRunnerScene(engine.scenes());
  engine.scenes().Register(ToInt(SceneIndex::kMainMenu), "MainMenu",
                           [](Scene& scene) { scene.CreateObject("UIManager"); });

  ASSERT_TRUE(engine.scenes().LoadNow(ToInt(SceneIndex::kRunner)));
  for (int i = 0; i < 10; ++i) engine.Frame(Time::fixedDeltaTime);
  ASSERT_NE(LerpMover::Instance(), nullptr);
  EXPECT_NE(CoinsRef::Instance(), nullptr);
  EXPECT_NE(int_::Instance(), nullptr);
  // The runner switches this pair of layers off. The same query is true once the menu is active,
  // which shows that touching is the state to return to.
  EXPECT_FALSE(Physics::LayersTouch(rt::kLayerProtected, rt::kLayerObstacle));
  EXPECT_NE(RenderSettings::skybox, nullptr) << "the runner picks a sky";
  // What a camera hook, a swipe and a share button leave behind at a scene change.
  RenderSettings::fog.enabled = true;
  // Plain red differs from the 0.4 grey expected in the menu, so a value that was merely left
  // alone would fail there.
  RenderSettings::ambientLight = {1, 0, 0, 1};
  // The touch and the key are queued with no frame in between, so they are still pending when the
  // scene change is requested.
  Input::QueueTouchDown({10, 10});
  Input::QueueKey(KeyCode::kSpace, true);
  ScreenCapture::CaptureScreenshot("brisko.png");
  ASSERT_TRUE(SceneManager::LoadScene(ToInt(SceneIndex::kMainMenu)));
  engine.Frame(Time::fixedDeltaTime);
  // An ASSERT, because the checks below prove nothing while the runner is still the active scene.
  ASSERT_EQ(SceneManager::ActiveScene()->buildIndex(), ToInt(SceneIndex::kMainMenu));

  EXPECT_EQ(LerpMover::Instance(), nullptr);
  EXPECT_EQ(CoinsRef::Instance(), nullptr);
  EXPECT_EQ(int_::Instance(), nullptr);
  EXPECT_TRUE(Physics::LayersTouch(rt::kLayerProtected, rt::kLayerObstacle));
  EXPECT_EQ(RenderSettings::skybox, nullptr);
  EXPECT_EQ(RenderSettings::fog, FogSettings{});
  EXPECT_EQ(RenderSettings::ambientLight, (Color{0.4f, 0.4f, 0.4f, 1}));
  EXPECT_FALSE(ScreenCapture::requested());
  EXPECT_EQ(TaskScheduler::Current(), nullptr);
  // Starts another input frame by hand, so that a touch or key surviving in the queue would show
  // up in the two checks that follow.
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::kSpace));

  ASSERT_TRUE(engine.scenes().LoadNow(ToInt(SceneIndex::kRunner)));
  engine.Frame(Time::fixedDeltaTime);
  ASSERT_NE(LerpMover::Instance(), nullptr);
  // Comparing addresses shows that the controller belongs to the newly loaded scene and is not a
  // pointer left from the first load.
  EXPECT_EQ(&LerpMover::Instance()->scene(), SceneManager::ActiveScene());
  EXPECT_FALSE(Physics::LayersTouch(rt::kLayerProtected, rt::kLayerObstacle));
  EXPECT_NE(RenderSettings::skybox, nullptr);
  engine.Shutdown();
  // The flag is static and outlives the engine, so it is put back for tests that run later in the
  // same process.
  ScoreManager::isReview = false;
}

}  // namespace
}  // namespace brisko
