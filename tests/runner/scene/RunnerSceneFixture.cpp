/*
 * Puts the runner scene into a known state and feeds it touches frame by frame. SetUp resets the
 * static clock, input, random numbers, prefs and score state before it loads the scene, and
 * TearDown clears what could reach the next test. Each touch helper queues one event and steps one
 * frame, so the event is handled before the helper returns; mFinger carries the position from one
 * helper to the next.
 */
#include "RunnerSceneFixture.h"

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/GamePrefs.h"
#include "platform/ui/Input.h"
#include "runner/LerpMover.h"
#include "runner/scene/InputManager.h"
#include "scenes/runner/RunnerScene.h"
#include "state/GameStateStorage.h"
#include "state/ScoreManager.h"

namespace brisko {

void RunnerSceneFixture::SetUp() {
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

void RunnerSceneFixture::TearDown() {
  mEngine.Shutdown();
  Physics::ResetLayerMatrix();
  ScoreManager::isReview = false;
  Time::Reset();
}

void RunnerSceneFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) mEngine.Frame(Time::fixedDeltaTime);
}

void RunnerSceneFixture::StartRun() {
  // The end of the countdown is not enough: the runner still speeds up from a walk, until the ramp
  // counter reaches kRampSteps.
  auto running = [this] { return !input().firstStart() && lerp().WalkToRunTicks() == LerpMover::kRampSteps; };
  for (int i = 0; i < 400 && !running(); ++i) Step();
  ASSERT_TRUE(running()) << "the run never started";
}

void RunnerSceneFixture::TouchDown() {
  mFinger = {540, 900};
  Input::QueueTouchDown(mFinger);
  Step();
}

void RunnerSceneFixture::TouchMove(Vector2 delta) {
  // Moves add up: three of {-20, 0} take the finger from x 540 to 480.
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
