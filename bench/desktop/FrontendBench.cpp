// The window front end under Mesa's software OpenGL (SDL's offscreen driver
// unless a display is chosen): the runner's frame time and draw calls at
// 1280x720 and at a phone's 824x1830, the time from start to the first frame shown, and the process's
// peak memory.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/autopilot/Autopilot.h"
#include "bench/support/SoftwareGl.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/desktop/WindowSession.h"
#include "engine/desktop/gl/GlApi.h"
#include "engine/desktop/gl/GlRenderer.h"
#include "engine/log/Log.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/scene/RunnerScene.h"

namespace brisko {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;

// A window session on the runner scene, offline, with the autopilot playing
// so the run goes on for the whole measurement.
struct RunnerWindow {
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  std::unique_ptr<WindowSession> session;
  std::optional<Autopilot> pilot;
  std::int64_t frame = 0;

  bool Open(int width, int height, benchmark::State& state) {
    ScoreManager::isReview = true;
    ScoreManager::tuteOn = false;
    WindowSession::Options options;
    options.width = width;
    options.height = height;
    options.sound = false;
    options.vsync = false;  // frames as fast as they go
    std::string error;
    session = WindowSession::Open(*engine, options, &error);
    if (!session) {
      state.SkipWithError(("no window: " + error).c_str());
      return false;
    }
    RegisterRunnerScene(engine->scenes());
    engine->scenes().LoadNow(ToInt(SceneIndex::kRunner));
    pilot.emplace(*engine->scenes().active());
    session->SetBeforeFrame([this](std::int64_t f) { pilot->Frame(f, nullptr); });
    return true;
  }
  // One frame, finished: the software rasteriser has drawn every pixel.
  void Frame() {
    session->Step(kFrame);
    glFinish();
  }
  ~RunnerWindow() {
    session.reset();
    engine.reset();
  }
};

void RunnerFrames(benchmark::State& state, int width, int height) {
  SetLogQuiet(true);
  RunnerWindow w;
  if (!w.Open(width, height, state)) return;
  for (int i = 0; i < 60 * 4; ++i) w.Frame();  // past the countdown and the fade-in
  std::vector<double> ms;
  std::vector<double> drawCalls;
  for (auto _ : state) {
    ms.clear();
    drawCalls.clear();
    for (int i = 0; i < 600; ++i) {
      const auto start = Clock::now();
      w.Frame();
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      drawCalls.push_back(w.session->renderer().lastDrawCalls());
    }
    double total = 0;
    for (double m : ms) total += m;
    state.SetIterationTime(total / 1000.0);
  }
  state.counters["median_ms"] = bench::Percentile(ms, 0.5);
  state.counters["p95_ms"] = bench::Percentile(ms, 0.95);
  state.counters["max_ms"] = bench::Percentile(ms, 1.0);
  // Draw calls per frame: the median and the most any frame took.
  state.counters["draw_calls"] = bench::Percentile(drawCalls, 0.5);
  state.counters["draw_calls_max"] = bench::Percentile(drawCalls, 1.0);
}
void BM_RunnerFrame1280x720(benchmark::State& state) { RunnerFrames(state, 1280, 720); }
// A phone's screen in pixels (412x915 at pixel ratio 2), as the browser
// build's figure is measured (bench/web).
void BM_RunnerFrame824x1830(benchmark::State& state) { RunnerFrames(state, 824, 1830); }
BENCHMARK(BM_RunnerFrame1280x720)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RunnerFrame824x1830)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_StartToFirstFrame(benchmark::State& state) {
  SetLogQuiet(true);
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = Clock::now();
    RunnerWindow w;
    if (!w.Open(540, 960, state)) return;
    w.Frame();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    ms.push_back(seconds * 1000);
  }
  // The first run pays for what a process does once (the GL driver, the font).
  state.counters["cold_ms"] = ms.front();
  state.counters["warm_ms"] = bench::Percentile(ms, 0.5);
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Read last: the peak over everything above (VmHWM, the resident high-water mark).
void BM_PeakMemory(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
  std::ifstream status("/proc/self/status");
  std::string line;
  double kb = 0;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) kb = std::atof(line.c_str() + 6);
  }
  state.counters["peak_rss_MB"] = kb / 1024.0;
}
BENCHMARK(BM_PeakMemory)->Iterations(1);

}  // namespace
}  // namespace brisko

int main(int argc, char** argv) { return brisko::bench::RunOnSoftwareGl(argc, argv); }
