// The headless runner with the autopilot playing: fixed steps per second on
// one core, heap allocations per fixed step once the run is going (the
// target is none), and the process's peak memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <optional>

#include "app/RunnerHeadless.h"
#include "app/autopilot/Autopilot.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/UiInputModule.h"
#include "game/common/state/GameStateStorage.h"
#include "game/runner/LerpMover.h"
#include "game/runner/scene/RunnerScene.h"
#include "tools/alloc_counter/AllocationCounter.h"

namespace brisko {
namespace {

constexpr int kWarmUpFrames = 400;  // countdown, ramp and the first pieces

// A runner scene with the autopilot at the wheel, restarted when it dies.
class PlayedRun {
 public:
  PlayedRun() {
    InstallGamePrefs(nullptr);
    LoadGameState(GamePrefs());
    PrepareRunnerHeadless();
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

void BM_HeadlessRunnerSteps(benchmark::State& state) {
  PlayedRun run;
  std::int64_t steps = 0;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    if (run.dead()) {
      state.PauseTiming();
      run.Restart();
      state.ResumeTiming();
    }
    const std::int64_t before = Time::fixedStepCount;
    const AllocationScope scope;
    run.Frame();
    allocations += scope.count();
    steps += Time::fixedStepCount - before;
  }
  state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
  state.counters["allocs_per_step"] = steps > 0 ? static_cast<double>(allocations) / static_cast<double>(steps) : 0.0;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_HeadlessRunnerSteps)->Iterations(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisko

BENCHMARK_MAIN();
