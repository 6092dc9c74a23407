// The headless runner's motion with the autopilot playing, as fast as it
// goes for a few seconds, restarted when it dies: fixed steps per second.
// Built twice from this one source, natively and for the browser (a page
// of its own, bench/web/page_figures.py), so the two figures compare the
// same work. Prints one JSON line.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "app/autopilot/Autopilot.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/UiInputModule.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/scene/RunnerScene.h"

namespace {

using namespace brisko;
using Clock = std::chrono::steady_clock;

constexpr auto kMeasured = std::chrono::seconds(5);
constexpr int kWarmUpFrames = 400;  // countdown, ramp and the first pieces

class PlayedRun {
 public:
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

}  // namespace

int main() {
  SetLogQuiet(true);
  PlayedRun run;
  std::int64_t steps = 0;
  Clock::duration measured{};
  while (measured < kMeasured) {
    if (run.dead()) run.Restart();
    const std::int64_t before = Time::fixedStepCount;
    const auto start = Clock::now();
    run.Frame();
    measured += Clock::now() - start;
    steps += Time::fixedStepCount - before;
  }
  const double seconds = std::chrono::duration<double>(measured).count();
  std::printf("{\"steps_per_second\": %.0f}\n", static_cast<double>(steps) / seconds);
  return 0;
}
