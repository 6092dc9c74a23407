// The headless runner's motion with the autopilot playing, as fast as it
// goes for a few seconds, restarted when it dies: fixed steps per second.
// Built twice from this one source, natively and for the browser (a page
// of its own, bench/web/page_figures.py), so the two figures compare the
// same work. Prints one JSON line.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "bench/support/PlayedRun.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace {

using namespace brisko;
using Clock = std::chrono::steady_clock;

constexpr auto kMeasured = std::chrono::seconds(5);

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
