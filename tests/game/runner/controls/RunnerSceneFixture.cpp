/*
 * Loads the runner scene into an engine before each test and lets the test decide how many fixed
 * steps pass. Each touch helper queues one event on Input and then runs one frame, so a swipe of
 * three moves takes five frames. The finger's place stays in mFinger between calls, so a TouchMove
 * or TouchUp carries on from the TouchDown before it.
 */
#include "RunnerSceneFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Input.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/scene/RunnerScene.h"

namespace brisko {

void RunnerSceneFixture::SetUp() {
  // Time, Input and Random are static and outlive one test, so they go back to a known state
  // before the scene loads. The fixed seed makes the draws repeat.
  Time::Reset();
  Input::Reset();
  Random::InitState(11);
  InstallGamePrefs(nullptr);
  LoadGameState(GamePrefs());
  ScoreManager::isReview = true;
  mEngine.AddModule(mInput);
  RegisterRunnerScene(mEngine.scenes());
  ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(SceneIndex::kRunner)));
}

void RunnerSceneFixture::TearDown() { mEngine.Shutdown(); }

void RunnerSceneFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) mEngine.Frame(Time::fixedDeltaTime);
}

void RunnerSceneFixture::StartRun() {
  auto running = [this] { return !input().firstStart() && lerp().WalkToRunTicks() == LerpMover::kRampSteps; };
  // The bound of 400 steps turns a run that never starts into a failed assertion instead of an
  // endless loop.
  for (int i = 0; i < 400 && !running(); ++i) Step();
  ASSERT_TRUE(running()) << "the run never started";
}

void RunnerSceneFixture::TouchDown() {
  mFinger = {540, 900};
  Input::QueueTouchDown(mFinger);
  Step();
}

void RunnerSceneFixture::TouchMove(Vector2 delta) {
  mFinger += delta;
  Input::QueueTouchMove(mFinger);
  Step();
}

void RunnerSceneFixture::TouchUp() {
  Input::QueueTouchUp(mFinger);
  Step();
}

void RunnerSceneFixture::Swipe(Vector2 delta, int moves) {
  TouchDown();
  for (int i = 0; i < moves; ++i) TouchMove(delta);
  TouchUp();
}

Scene& RunnerSceneFixture::scene() { return *mEngine.scenes().active(); }
LerpMover& RunnerSceneFixture::lerp() { return *LerpMover::Instance(); }
InputManager& RunnerSceneFixture::input() { return *scene().Find("InputManager")->GetComponent<InputManager>(); }

}  // namespace brisko
