#pragma once

#include <cstdint>
#include <optional>

#include "app/autopilot/Autopilot.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/UiInputModule.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/scene/RunnerScene.h"

namespace brisko {

// A headless runner scene with the autopilot at the wheel, restarted (with
// the next seed) when it dies: the work the runner's step benchmarks time,
// natively and in the browser.
class PlayedRun {
 public:
  static constexpr int kWarmUpFrames = 400;  // countdown, ramp and the first pieces

  PlayedRun() {
    InstallGamePrefs(nullptr);
    LoadGameState(GamePrefs());
    ScoreManager::isReview = false;
    ScoreManager::tuteOn = false;
    mEngine.AddModule(mInput);
    RegisterRunnerScene(mEngine.scenes());
    Restart();
  }
  ~PlayedRun() { mEngine.Shutdown(); }
  PlayedRun(const PlayedRun&) = delete;
  PlayedRun& operator=(const PlayedRun&) = delete;

  void Restart() {
    Time::Reset();
    Random::InitState(mSeed++);
    mPilot.reset();
    mEngine.scenes().LoadNow(ToInt(SceneIndex::kRunner));
    mPilot.emplace(*mEngine.scenes().active());
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
  }

  void Frame() {
    mPilot->Frame(mFrame++, nullptr);
    mEngine.Frame(Time::fixedDeltaTime);
  }

  [[nodiscard]] bool dead() const {
    const LerpMover* lerp = LerpMover::Instance();
    return lerp == nullptr || lerp->DieBounce() <= 10;
  }

 private:
  Engine mEngine;
  UiInputModule mInput;
  std::optional<Autopilot> mPilot;
  std::int64_t mFrame = 0;
  std::uint64_t mSeed = 1;
};

}  // namespace brisko
