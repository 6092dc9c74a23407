// The service client under load: the runner plays with the autopilot while
// 50 calls wait on a slow service (each reply held back a second). Counted
// per frame: the client's own time (handing the requests over, polling for
// replies) and the whole frame's. The target is
// no frame above 2 ms caused by the client.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "app/RunnerHeadless.h"
#include "app/autopilot/Autopilot.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/net/GameHttp.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/task/Behaviour.h"
#include "engine/ui/UiInputModule.h"
#include "game/common/client/ServiceCall.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/state/GameStateStorage.h"
#include "game/runner/LerpMover.h"
#include "game/runner/scene/RunnerScene.h"
#include "protocol/Paths.h"

namespace brisko {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCallsInFlight = 50;
constexpr auto kReplyDelay = std::chrono::seconds(1);

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A service that answers every start of play, a second late, on threads enough for all.
class SlowService {
 public:
  SlowService() {
    mServer.new_task_queue = [] { return new httplib::ThreadPool(kCallsInFlight + 8); };
    mServer.Post(std::string(paths::kPlayStart), [](const httplib::Request&, httplib::Response& response) {
      std::this_thread::sleep_for(kReplyDelay);
      response.status = 201;
      response.set_content(R"({"play_session":"slow"})", "application/json");
    });
    mPort = mServer.bind_to_any_port("127.0.0.1");
    mThread = std::thread([this] { mServer.listen_after_bind(); });
    while (!mServer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SlowService() {
    mServer.stop();
    mThread.join();
  }
  [[nodiscard]] std::string Base() const { return "http://127.0.0.1:" + std::to_string(mPort); }

 private:
  httplib::Server mServer;
  int mPort = 0;
  std::thread mThread;
};

// Time spent in the client this frame.
Clock::duration gClientTime{};

// The engine's polling of the game's client, timed.
class TimedPolling : public EngineModule {
 public:
  void BeginFrame() override {
    const auto start = Clock::now();
    GameHttp().Poll();
    gClientTime += Clock::now() - start;
  }
};

// Keeps `kCallsInFlight` calls of the game's shape waiting on the service.
class Callers : public Behaviour {
 public:
  std::string base;
  int inFlight = 0;
  int answered = 0;

  // Starting a call runs it up to its request's hand-over to the client.
  void Update() override {
    const auto start = Clock::now();
    while (inFlight < kCallsInFlight) {
      ++inFlight;
      StartTask(Call());
    }
    gClientTime += Clock::now() - start;
  }

 private:
  Task Call() {
    HttpResponse reply;
    co_await SendServiceCall(ServicePost(base, paths::kPlayStart, {}, "token"), {}, reply);
    if (reply.status == 201) ++answered;
    --inFlight;
  }
};

void BM_RunnerFrameWith50CallsInFlight(benchmark::State& state) {
  SetLogQuiet(true);
  SlowService service;
  InstallGameHttp(nullptr);
  InstallGamePrefs(nullptr);
  LoadGameState(GamePrefs());
  PrepareRunnerHeadless();
  Time::Reset();
  Random::InitState(1);
  Engine engine;
  UiInputModule input;
  TimedPolling polling;
  engine.AddModule(input);
  engine.AddModule(polling);
  RegisterRunnerScene(engine.scenes());
  engine.scenes().LoadNow(ToInt(SceneIndex::kRunner));
  Autopilot pilot(*engine.scenes().active());
  std::int64_t frame = 0;
  for (; frame < 400; ++frame) {
    pilot.Frame(frame, nullptr);
    engine.Frame(Time::fixedDeltaTime);
  }
  Callers& callers = engine.scenes().active()->CreateObject("Callers").AddComponent<Callers>();
  callers.base = service.Base();

  double worstClient = 0;
  double worstFrame = 0;
  double clientTotal = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    gClientTime = {};
    const auto start = Clock::now();
    pilot.Frame(frame++, nullptr);
    engine.Frame(Time::fixedDeltaTime);
    const double whole = Millis(Clock::now() - start);
    const double client = Millis(gClientTime);
    worstClient = std::max(worstClient, client);
    worstFrame = std::max(worstFrame, whole);
    clientTotal += client;
    ++frames;
    // Frames as a phone shows them, 60 a second, so replies come in among them.
    std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
  }
  state.counters["worst_client_ms"] = worstClient;
  state.counters["mean_client_ms"] = frames > 0 ? clientTotal / static_cast<double>(frames) : 0;
  state.counters["worst_frame_ms"] = worstFrame;
  state.counters["answered"] = callers.answered;
  state.counters["target_met"] = worstClient <= 2.0 ? 1 : 0;
  engine.Shutdown();
  InstallGameHttp(nullptr);
}
// About five seconds of play: five rounds of 50 slow replies.
BENCHMARK(BM_RunnerFrameWith50CallsInFlight)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisko

BENCHMARK_MAIN();
