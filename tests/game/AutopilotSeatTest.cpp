// The window's autopilot follows the scenes: it leaves with the runner
// (Home on the pause panel) and takes the next runner scene that loads.
#include <gtest/gtest.h>

#include "app/autopilot/AutopilotSeat.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/UiDriver.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/scene/RunnerScene.h"

namespace brisko {
namespace {

// Drives the seat by hand through two runner scenes with the menu between them. Seat() is called
// for the first scene only; the second has to be taken up by the seat itself.
TEST(AutopilotSeat, LeavesWithTheRunnerSceneAndTakesTheNextOne) {
  InstallGamePrefs(nullptr);
  LoadGameState(GamePrefs());
  ScoreManager::isReview = true;
  Random::InitState(2);
  Engine engine;
  RegisterRunnerScene(engine.scenes());
  engine.scenes().Register(ToInt(SceneIndex::kMainMenu), "MainMenu", [](Scene& scene) { scene.CreateObject("Menu"); });
  ASSERT_TRUE(engine.scenes().LoadNow(ToInt(SceneIndex::kRunner)));
  AutopilotSeat seat;
  seat.Seat(*engine.scenes().active());
  engine.AddModule(seat);
  ASSERT_TRUE(seat.seated());
  std::int64_t frame = 0;
  // The seat goes before the engine in each frame, so its input is there when the engine runs. The
  // frame number carries on across calls: play(300) uses 0 to 299, and the next play(10) starts at
  // 300.
  const auto play = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      seat.Frame(frame++);
      engine.Frame(Time::fixedDeltaTime);
    }
  };
  play(300);
  ASSERT_TRUE(LerpMover::Instance()->isActiveAndEnabled()) << "the run is under way";

  UiDriver driver(engine, Time::fixedDeltaTime);
  ASSERT_TRUE(driver.Press("Canvas/HUD/PauseButton")) << driver.lastError();
  ASSERT_TRUE(driver.Press("Canvas/PanelPause/HomeButton")) << driver.lastError();
  ASSERT_EQ(engine.scenes().active()->buildIndex(), ToInt(SceneIndex::kMainMenu));
  // The test calls no seat.Frame() between the presses and this check, so the seat must have let
  // go through the engine it was added to.
  EXPECT_FALSE(seat.seated()) << "the pilot went with the runner scene";
  play(10);  // nothing of the runner is reached for

  ASSERT_TRUE(SceneManager::LoadScene(ToInt(SceneIndex::kRunner)));
  play(1);
  EXPECT_TRUE(seat.seated()) << "the next runner scene has its pilot";
  play(300);
  EXPECT_GT(ScoreManager::Distance(), 0) << "and it plays";
  // The seat is declared after the engine and so is destroyed before it; it is taken out while
  // both still stand.
  engine.RemoveModule(seat);
  engine.Shutdown();
}

}  // namespace
}  // namespace brisko
