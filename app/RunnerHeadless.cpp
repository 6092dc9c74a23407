/*
 * Plays the runner scene without a window, from start to report. `RunRunnerHeadless` feeds a
 * replay script or the autopilot into fixed-length frames, lets `RunReport` look after each one,
 * and stops at a time limit, a death, a scene change or a quit request. An online run is also
 * paced by the clock, then leaves through the main menu so that its session closes, and asks the
 * service for the best score. Afterwards the script, the report and the trace are finished and the
 * engine is shut down.
 */
#include "app/RunnerHeadless.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/HttpSettling.h"
#include "app/RunReport.h"
#include "app/RunTrace.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/GameOverPilot.h"
#include "app/autopilot/TouchScript.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/UiInputModule.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/client/RunServiceClient.h"
#include "game/runner/controls/InputManager.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"

namespace brisko {

namespace {

// Frames advance the game by one fixed step's length however long they take to compute, so the
// machine's speed does not change the simulation.
constexpr float kFrameTime = Time::fixedDeltaTime;
// A run that stops moving (a cash machine's wheel, a pause) still ends.
constexpr double kFrameAllowance = 2.0;
// Leaving waits for the end of play's reply and its second; a slow one still ends.
constexpr int kLeavingFrames = 50 * 15;

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f != nullptr) std::fclose(f);
  }
};

// Keeps what the run's service client did when its scene goes.
class ServiceRecorder : public EngineModule {
 public:
  explicit ServiceRecorder(RunReport& report) : mReport(report) {}
  void OnSceneUnloading(Scene& scene) override {
    const GameObject* controls = scene.Find("InputManager");
    const auto* client = controls != nullptr ? controls->GetComponent<RunServiceClient>() : nullptr;
    if (client != nullptr) Record(*client);
  }
  // `SetService` replaces what was recorded before, so this may run more than once and the latest
  // state counts. The hook above calls it when the scene unloads; the run function calls it
  // directly while the scene is still there.
  void Record(const RunServiceClient& client) {
    std::vector<RunReport::ServiceCall> calls;
    for (const auto& call : client.calls()) calls.push_back({call.path, call.status});
    mReport.SetService(client.playSession(), std::move(calls));
  }

 private:
  RunReport& mReport;
};

// The player's best score as the service has it now; none without a reply.
std::optional<int> BestScoreOnTheService(const std::string& base) {
  const std::string token = RebuildAccessToken(GamePrefs());
  // Without a service address or a stored login there is nobody to ask for, so no request is made.
  if (base.empty() || token.empty()) return std::nullopt;
  HttpClient client;
  auto pending = client.Send(ServiceGet(base, paths::kLeaderboard, token));
  client.AwaitAll(HttpSettling::kBound);
  if (!pending->Done() || pending->Response().status != 200) return std::nullopt;
  const auto board = ReadReply<FromJsonOBLeaderBoard>(pending->Response().body);
  if (!board) return std::nullopt;
  return board.record->currentScore;
}

bool GameOverShown(const LerpMover& lerp) {
  return (lerp.wiring().GameOverPanel != nullptr && lerp.wiring().GameOverPanel->activeSelf()) ||
         (lerp.wiring().GameOverPanelRevive != nullptr && lerp.wiring().GameOverPanelRevive->activeSelf());
}

}  // namespace

// `secondsGiven` is passed separately because `options.seconds` has a default, so its value cannot
// tell whether the player set it.
bool RunnerPlayWanted(const RunnerHeadlessOptions& options, bool secondsGiven) {
  return options.autoplay || secondsGiven || !options.replayPath.empty() || !options.recordPath.empty() ||
         !options.reportPath.empty() || !options.tracePath.empty();
}

void AddRunnerHeadlessFlags(CLI::App& cli, RunnerHeadlessOptions& options) {
  cli.add_flag("--autoplay", options.autoplay,
               "Let the autopilot play: the headless runner, or a window (or screenshot) of any game");
  cli.add_option("--seconds", options.seconds,
                 "Headless runner (or a screenshot): end the run after this much game time, 0.02 to 86400 (default 60)");
  cli.add_option("--report", options.reportPath, "Headless runner: write the run's JSON report here");
  cli.add_option("--record", options.recordPath, "Headless runner: save the input script here");
  cli.add_option("--replay", options.replayPath, "Headless runner: play this input script instead of the autopilot");
  cli.add_option("--trace", options.tracePath, "Headless runner: write one JSON line per fixed step here");
}

// `isReview` decides more than the score: `RunRunnerHeadless` treats a review run as offline even
// when the scene has a service client.
void PrepareRunnerHeadless(bool review) {
  ScoreManager::isReview = review;
  ScoreManager::tuteOn = false;
}

// Returns 2 when the run cannot start, 1 when the input script or the report cannot be written,
// and 0 otherwise. A death is a normal ending and does not change the code.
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
    // Loaded before the trace is opened, since opening that for writing empties an existing file;
    // a bad script thus leaves an old trace alone.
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
    // The component borrows the file and `trace` keeps owning it, so the file must stay open for
    // as long as frames run.
    tracer.out = trace.get();
  }

  const GameObject* controls = scene->Find("InputManager");
  InputManager* input = controls != nullptr ? controls->GetComponent<InputManager>() : nullptr;
  const RunServiceClient* client = controls != nullptr ? controls->GetComponent<RunServiceClient>() : nullptr;
  // The client is read through this flag or its own null check below, so a scene without controls
  // simply plays offline.
  const bool online = client != nullptr && !ScoreManager::isReview;

  RunReport report;
  UiInputModule uiInput;
  HttpSettling settling;
  ServiceRecorder recorder(report);
  // The modules are locals of this function and are taken out again before it returns. They go in
  // before the first frame so that a scene change during play is recorded too.
  engine.AddModule(uiInput);
  engine.AddModule(settling);
  engine.AddModule(recorder);
  std::optional<Autopilot> pilot;
  std::optional<GameOverPilot> gameOverPilot;
  if (options.autoplay) pilot.emplace(*scene);
  if (options.autoplay && online) gameOverPilot.emplace(*scene);
  TouchScript record;
  const bool recording = !options.recordPath.empty();
  if (recording) record.Reserve(4096);

  report.Begin(*lerp, seed, options.seconds);
  // The engine's step counter may already have moved, so the run's length is measured from here.
  const std::int64_t startSteps = Time::fixedStepCount;
  const auto stepLimit = static_cast<std::int64_t>(options.seconds * Time::kFixedStepsPerSecond);
  // The frame limit catches a run whose fixed steps stand still: 3000 steps allow 3000 * 2 + 1000
  // = 7000 frames.
  const auto frameLimit = static_cast<std::int64_t>(stepLimit * kFrameAllowance) + 1000;
  size_t nextEvent = 0;
  const char* endedBy = "time";
  bool died = false;
  std::int64_t frame = 0;
  // Online, the run keeps to the clock: the service refuses a score made
  // faster than a runner can run. The frames stay of fixed length.
  const auto wallStart = std::chrono::steady_clock::now();
  for (; frame < frameLimit; ++frame) {
    if (online) {
      // The wake-up time is reckoned from the start, not from the previous frame, so one late
      // frame does not delay the ones after it.
      std::this_thread::sleep_until(wallStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                    std::chrono::duration<double>(frame * kFrameTime)));
    }
    // A replay takes precedence over the autopilot, with `nextEvent` keeping its place in the
    // script between frames. Otherwise the game-over pilot is asked first, and when it reports
    // true the autopilot sits this frame out. Input is given before `engine.Frame` so that this
    // frame can act on it.
    if (replay) {
      replay->Feed(frame, nextEvent);
    } else if (pilot && !(gameOverPilot && gameOverPilot->Frame(frame, recording ? &record : nullptr))) {
      pilot->Frame(frame, recording ? &record : nullptr);
    }
    engine.Frame(kFrameTime);
    // Checked before anything touches `lerp`: once the instance has changed, the old pointer may
    // refer to a destroyed runner.
    if (LerpMover::Instance() != lerp) {
      endedBy = died ? "death" : "scene change";
      break;
    }
    report.Observe(*lerp);
    if (GameOverShown(*lerp)) {
      died = true;
      // Online, the autopilot revives or leaves; otherwise game over ends the run.
      if (!gameOverPilot) {
        endedBy = "death";
        break;
      }
    }
    // `endedBy` keeps its first value, "time", here and when the frame limit runs out.
    if (Time::fixedStepCount - startSteps >= stepLimit) break;
    if (Engine::quitRequested()) {
      endedBy = "quit";
      break;
    }
  }
  // The run as it ended, which is the score the end of play sends.
  report.Finish(Time::fixedStepCount - startSteps, endedBy);
  const bool stillHere = LerpMover::Instance() == lerp;
  // When the scene has already gone, the recorder took this down as it unloaded.
  if (stillHere && client != nullptr) recorder.Record(*client);
  // An online run still in its scene leaves as a player would, closing its session.
  if (stillHere && online && input != nullptr && !client->playSession().empty()) {
    // The game-over pilot may have begun to leave already, and then the menu button is not pressed
    // a second time.
    if (!(gameOverPilot && gameOverPilot->leaving())) input->Click_MainMenu();
    // Up to 750 frames are allowed for the scene to go. If it does, the recorder's hook has the
    // final calls; if it stays, the line below records them by hand.
    for (int i = 0; i < kLeavingFrames && LerpMover::Instance() == lerp; ++i) engine.Frame(kFrameTime);
    if (LerpMover::Instance() == lerp) recorder.Record(*client);
  }
  // Asked after leaving, so that the end of play has had its chance to reach the service first.
  if (online) report.SetBestScoreAfter(BestScoreOnTheService(options.serviceBase));
  engine.RemoveModule(recorder);
  engine.RemoveModule(settling);
  engine.RemoveModule(uiInput);

  int code = 0;
  // A failed save does not stop here: the report is still written, and the code remembers the
  // failure.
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
    // Without a report path the JSON goes to standard output, while the errors above go to
    // standard error and do not mix with it.
    std::fputs(report.ToJson().c_str(), stdout);
  }
  // The last frame has run, so the tracer writes no more lines and the file can be closed.
  trace.reset();
  engine.Shutdown();
  return code;
}

}  // namespace brisko
