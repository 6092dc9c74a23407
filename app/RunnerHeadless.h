#pragma once

#include <cstdint>
#include <string>

namespace CLI {
class App;
}

namespace brisko {

class Engine;

// A headless play of the runner scene: the autopilot (or a recorded input
// script) swipes, and the run's report, input script and per-step trace go
// to files.
struct RunnerHeadlessOptions {
  bool autoplay = false;
  // Review mode leaves the cash machines off the track; without it the run
  // meets them (and, with no game service, plays offline).
  bool review = true;
  double seconds = 60;
  std::string reportPath;
  std::string recordPath;
  std::string replayPath;
  std::string tracePath;
};

// Whether the command line asks for a headless run of the runner: any of
// its options does. Without --autoplay or --replay the run has no input.
[[nodiscard]] bool RunnerPlayWanted(const RunnerHeadlessOptions& options, bool secondsGiven);

void AddRunnerHeadlessFlags(CLI::App& cli, RunnerHeadlessOptions& options);

// No game service, so the run starts at once: in review mode (no cash
// machines) unless `review` is false. Call before the runner scene loads.
void PrepareRunnerHeadless(bool review = true);

// Plays the loaded runner scene until the runner dies or `seconds` of game
// time have passed, then writes the files asked for (the report to
// standard output when no file is named). Returns the exit code.
int RunRunnerHeadless(Engine& engine, const RunnerHeadlessOptions& options, std::uint64_t seed);

}  // namespace brisko
