#include "app/RunnerHeadless.h"

#include <cstdio>
#include <memory>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/RunReport.h"
#include "app/RunTrace.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/TouchScript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/UiInputModule.h"
#include "runner/LerpMover.h"
#include "state/ScoreManager.h"

namespace brisko {

namespace {

constexpr float kFrameTime = Time::fixedDeltaTime;
// A run that stops moving (a cash machine's wheel, a pause) still ends.
constexpr double kFrameAllowance = 2.0;

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f != nullptr) std::fclose(f);
  }
};

}  // namespace

bool RunnerPlayWanted(const RunnerHeadlessOptions& options, bool secondsGiven) {
  return options.autoplay || !options.review || secondsGiven || !options.replayPath.empty() ||
         !options.recordPath.empty() || !options.reportPath.empty() || !options.tracePath.empty();
}

void AddRunnerHeadlessFlags(CLI::App& cli, RunnerHeadlessOptions& options) {
  cli.add_flag("--autoplay", options.autoplay,
               "Let the autopilot play: the headless runner, or a window (or screenshot) of any game");
  cli.add_flag("--no-review{false}", options.review,
               "Headless runner: play outside review mode, so the run meets cash machines");
  cli.add_option("--seconds", options.seconds,
                 "Headless runner (or a screenshot): end the run after this much game time, 0.02 to 86400 (default 60)");
  cli.add_option("--report", options.reportPath, "Headless runner: write the run's JSON report here");
  cli.add_option("--record", options.recordPath, "Headless runner: save the input script here");
  cli.add_option("--replay", options.replayPath, "Headless runner: play this input script instead of the autopilot");
  cli.add_option("--trace", options.tracePath, "Headless runner: write one JSON line per fixed step here");
}

void PrepareRunnerHeadless(bool review) {
  ScoreManager::isReview = review;
  ScoreManager::tuteOn = false;
}

int RunRunnerHeadless(Engine& engine, const RunnerHeadlessOptions& options, std::uint64_t seed) {
  Scene* scene = engine.scenes().active();
  LerpMover* lerp = LerpMover::Instance();
  if (scene == nullptr || lerp == nullptr) {
    std::fprintf(stderr, "brisko: the headless runner needs the runner scene (--scene 2)\n");
    return 2;
  }
  std::optional<TouchScript> replay;
  std::string error;
  if (!options.replayPath.empty()) {
    replay = TouchScript::Load(options.replayPath, error);
    if (!replay) {
      std::fprintf(stderr, "brisko: %s\n", error.c_str());
      return 2;
    }
  }
  std::unique_ptr<std::FILE, FileCloser> trace;
  if (!options.tracePath.empty()) {
    trace.reset(std::fopen(options.tracePath.c_str(), "w"));
    if (!trace) {
      std::fprintf(stderr, "brisko: cannot write the trace %s\n", options.tracePath.c_str());
      return 2;
    }
    auto& tracer = scene->CreateObject("RunTrace").AddComponent<RunTrace>();
    tracer.lerp = lerp;
    tracer.out = trace.get();
  }

  UiInputModule input;
  engine.AddModule(input);
  std::optional<Autopilot> pilot;
  if (options.autoplay) pilot.emplace(*scene);
  TouchScript record;
  const bool recording = !options.recordPath.empty();
  if (recording) record.Reserve(4096);

  RunReport report;
  report.Begin(*lerp, seed, options.seconds);
  const std::int64_t startSteps = Time::fixedStepCount;
  const auto stepLimit = static_cast<std::int64_t>(options.seconds * Time::kFixedStepsPerSecond);
  const auto frameLimit = static_cast<std::int64_t>(stepLimit * kFrameAllowance) + 1000;
  size_t nextEvent = 0;
  const char* endedBy = "time";
  for (std::int64_t frame = 0; frame < frameLimit; ++frame) {
    if (replay) {
      replay->Feed(frame, nextEvent);
    } else if (pilot) {
      pilot->Frame(frame, recording ? &record : nullptr);
    }
    engine.Frame(kFrameTime);
    if (LerpMover::Instance() != lerp) {
      endedBy = "scene change";
      break;
    }
    report.Observe(*lerp);
    // The death animation has played and the game-over choice is on screen.
    if ((lerp->GameOverPanel != nullptr && lerp->GameOverPanel->activeSelf()) ||
        (lerp->GameOverPanelRevive != nullptr && lerp->GameOverPanelRevive->activeSelf())) {
      endedBy = "death";
      break;
    }
    if (Time::fixedStepCount - startSteps >= stepLimit) break;
    if (Engine::quitRequested()) {
      endedBy = "quit";
      break;
    }
  }
  report.Finish(Time::fixedStepCount - startSteps, endedBy);
  engine.RemoveModule(input);

  int code = 0;
  if (recording && !record.Save(options.recordPath, error)) {
    std::fprintf(stderr, "brisko: %s\n", error.c_str());
    code = 1;
  }
  if (!options.reportPath.empty()) {
    if (!report.Write(options.reportPath, error)) {
      std::fprintf(stderr, "brisko: %s\n", error.c_str());
      code = 1;
    }
  } else {
    std::fputs(report.ToJson().c_str(), stdout);
  }
  trace.reset();
  engine.Shutdown();
  return code;
}

}  // namespace brisko
