/*
 * Drives the active scene and the modules through a frame from one real-time delta. Frame sets the
 * shared clock before anything else runs, and carries scaled time that did not fill a fixed step
 * over to the next frame in mAccumulator. Shutdown unloads the scene before it tells the modules,
 * and the destructor calls it too.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace brisko {

Engine::Engine() {
  Time::Reset();
  sQuitRequested = false;
  mScenes.SetModules(&mModules);
}

Engine::~Engine() { Shutdown(); }

void Engine::AddModule(EngineModule& module) { mModules.push_back(&module); }

void Engine::RemoveModule(EngineModule& module) { std::erase(mModules, &module); }

void Engine::Frame(float realDeltaSeconds) {
  Time::unscaledDeltaTime = realDeltaSeconds;
  // At scale 1 a 0.5 s hitch adds only 1/3 s of scaled time, while unscaledTime takes the full 0.5
  // s.
  Time::deltaTime = std::min(realDeltaSeconds, kMaxScaledFrameTime) * Time::timeScale;
  Time::unscaledTime += realDeltaSeconds;
  ++Time::frameCount;

  for (size_t i = 0; i < mModules.size(); ++i) mModules[i]->BeginFrame();

  if (Scene* scene = mScenes.active()) {
    scene->RunStarts();
    mAccumulator += Time::deltaTime;
    int steps = 0;
    // A small tolerance keeps frame times like 1/50 s from losing a step to rounding.
    constexpr double kStep = Time::fixedDeltaTime;
    while (mAccumulator >= kStep - 1e-7 && steps < kMaxStepsPerFrame) {
      scene->FixedStep();
      ++Time::fixedStepCount;
      mAccumulator -= kStep;
      ++steps;
    }
    // At the cap, backlog beyond one step is dropped, so slow frames cannot pile up an ever longer
    // catch-up.
    if (steps == kMaxStepsPerFrame) mAccumulator = std::min(mAccumulator, kStep);
    Time::time += Time::deltaTime;

    scene->Update();
    scene->LateUpdate();
    for (size_t i = 0; i < mModules.size(); ++i) mModules[i]->Render(*scene);
    for (size_t i = 0; i < mModules.size(); ++i) mModules[i]->EndOfFrame(*scene);
    scene->EndOfFrame();
  }
  // Time left over from the old scene must not become steps in the new one.
  if (mScenes.ApplyPendingLoad()) mAccumulator = 0.0;
}

void Engine::SetApplicationPaused(bool paused) {
  if (mPaused == paused) return;
  mPaused = paused;
  if (Scene* scene = mScenes.active()) scene->SendApplicationPause(paused);
  for (EngineModule* m : mModules) m->OnApplicationPause(paused);
}

void Engine::Shutdown() {
  if (mShutDown) return;
  // Set before unloading, so a second call, such as the destructor's, does nothing.
  mShutDown = true;
  mScenes.UnloadActive();
  for (EngineModule* m : mModules) m->OnShutdown();
}

}  // namespace brisko
