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
  // Review mode makes no service call and leaves the cash machines off the
  // track; without it the run is an online one (offline when the scene has
  // no service).
  bool review = false;
  double seconds = 60;
  std::string reportPath;
  std::string recordPath;
  std::string replayPath;
  std::string tracePath;
  // The service base the scenes call, for the best score after the run.
  std::string serviceBase;
};

// Whether the command line asks for a headless run of the runner: any of
// its options does. Without --autoplay or --replay the run has no input.
[[nodiscard]] bool RunnerPlayWanted(const RunnerHeadlessOptions& options, bool secondsGiven);

void AddRunnerHeadlessFlags(CLI::App& cli, RunnerHeadlessOptions& options);

// No tutorial, and review mode (no calls, no cash machines) as asked. Call
// before the runner scene loads.
void PrepareRunnerHeadless(bool review = true);

// Plays the loaded runner scene until the runner dies or `seconds` of game
// time have passed, then writes the files asked for (the report to
// standard output when no file is named). An online run with the autopilot
// revives at game over while it can and leaves through the score button;
// at the time limit it leaves too, so the play session is always closed.
// Each frame waits for its requests' replies, so a seed gives one run, and
// an online run keeps to the clock (the service refuses scores made faster).
// Returns the exit code.
int RunRunnerHeadless(Engine& engine, const RunnerHeadlessOptions& options, std::uint64_t seed);

}  // namespace brisko
