// The headless runner with the autopilot playing: fixed steps per second on
// one core, heap allocations per fixed step once the run is going (the
// target is none), and the process's peak memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "bench/support/PlayedRun.h"
#include "engine/core/Time.h"
#include "tools/alloc_counter/AllocationCounter.h"

namespace brisko {
namespace {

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
