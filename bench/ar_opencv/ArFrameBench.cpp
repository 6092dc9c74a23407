// A whole AR frame at 1280x720 under Mesa's software OpenGL (SDL's
// offscreen driver unless a display is chosen): the camera picture read,
// the marker searched and its pose solved, the picture turned into the
// screen's texture, the marker game's board drawn on the marker with the
// game playing, and the interface over it. The target is under 16.7 ms at
// the 95th percentile (60 frames a second).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>

#include "app/autopilot/ArAutopilot.h"
#include "bench/support/SoftwareGl.h"
#include "engine/ar/ARCamera.h"
#include "engine/ar/ARTracker.h"
#include "engine/ar_opencv/OpenCvARBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/desktop/WindowSession.h"
#include "engine/desktop/gl/GlApi.h"
#include "engine/desktop/gl/GlRenderer.h"
#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "game/ar/marker/ARGameController.h"
#include "game/ar/marker/scene/ArMarkerScene.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "tools/marker_video/MarkerFrames.h"

namespace brisko {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPictures = 240;

void BM_ArMarkerGameFrame1280x720(benchmark::State& state) {
  SetLogQuiet(true);
  cv::setNumThreads(1);
  // The camera circling the marker, always in view, one picture a frame.
  const MarkerSequence sequence(640, 480, 30, 1, true);
  std::vector<cv::Mat> pictures;
  for (int i = 0; i < kPictures; ++i) pictures.push_back(sequence.At(i).picture);
  OpenCvARBackend::Options stepped;
  stepped.live = false;
  ARCamera::Install(std::make_unique<OpenCvARBackend>(std::make_unique<PictureListSource>(pictures, true), stepped));

  Random::InitState(4);
  InstallGamePrefs(nullptr);
  LoadGameState(GamePrefs());
  auto engine = std::make_unique<Engine>();
  WindowSession::Options options;
  options.width = 1280;
  options.height = 720;
  options.sound = false;
  options.vsync = false;  // frames as fast as they go
  std::string error;
  std::unique_ptr<WindowSession> session = WindowSession::Open(*engine, options, &error);
  if (!session) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  RegisterArMarkerScene(engine->scenes());  // offline: the camera opens at once
  engine->scenes().LoadNow(ToInt(SceneIndex::kArMarkerGame));
  ArAutopilot pilot(*engine->scenes().active());
  session->SetBeforeFrame([&pilot](std::int64_t f) { pilot.Frame(f); });
  auto frame = [&] {
    session->Step(kFrame);
    glFinish();  // the software rasteriser has drawn every pixel
  };
  for (int i = 0; i < 60 * 5; ++i) frame();  // past the countdown, into play
  std::vector<double> ms;
  int found = 0, playing = 0;
  for (auto _ : state) {
    ms.clear();
    for (int i = 0; i < 600; ++i) {
      const auto start = Clock::now();
      frame();
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      found += ARTracker::isMarkerFound() ? 1 : 0;
      playing += ARGameController::isPlaying ? 1 : 0;
    }
    double total = 0;
    for (double m : ms) total += m;
    state.SetIterationTime(total / 1000.0);
  }
  state.counters["median_ms"] = bench::Percentile(ms, 0.5);
  state.counters["p95_ms"] = bench::Percentile(ms, 0.95);
  state.counters["max_ms"] = bench::Percentile(ms, 1.0);
  state.counters["found_share"] = found / 600.0;
  state.counters["playing_share"] = playing / 600.0;
  state.counters["draw_calls"] = session->renderer().lastDrawCalls();
  session.reset();
  engine.reset();
  ARCamera::Reset();
}
BENCHMARK(BM_ArMarkerGameFrame1280x720)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brisko

int main(int argc, char** argv) { return brisko::bench::RunOnSoftwareGl(argc, argv); }
