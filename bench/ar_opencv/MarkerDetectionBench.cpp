// The marker search per 640x480 camera picture, on one core: detection plus
// pose, over the synthetic sequence brisko-marker-video films (the camera
// circling the marker, with stretches where it looks away). The target is
// under 3 ms at the 95th percentile. Each picture is timed on its own, so
// the median and the 95th percentile are those of single pictures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <opencv2/core.hpp>

#include "engine/ar_opencv/MarkerDetector.h"
#include "engine/ar_opencv/OpenCvARBackend.h"
#include "tools/marker_video/MarkerFrames.h"

namespace brisko {
namespace {

constexpr int kPictures = 240;  // eight seconds at 30 a second

const std::vector<cv::Mat>& Sequence() {
  static const std::vector<cv::Mat> pictures = [] {
    const MarkerSequence sequence(640, 480);
    std::vector<cv::Mat> all;
    for (int i = 0; i < kPictures; ++i) all.push_back(sequence.At(i).picture);
    return all;
  }();
  return pictures;
}

// Median and 95th percentile of the single timings, in milliseconds.
void Report(benchmark::State& state, std::vector<double>& ms, int found) {
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
  state.counters["max_ms"] = ms.back();
  state.counters["found_share"] = static_cast<double>(found) / static_cast<double>(ms.size());
}

void BM_DetectionAndPose(benchmark::State& state) {
  cv::setNumThreads(1);
  const std::vector<cv::Mat>& pictures = Sequence();
  const CameraIntrinsics lens = MarkerSequence(640, 480).lens();
  MarkerDetector detector;
  std::vector<double> ms;
  int found = 0;
  size_t next = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const MarkerDetection detection = detector.Detect(pictures[next], lens);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    benchmark::DoNotOptimize(detection);
    found += detection.found ? 1 : 0;
    next = (next + 1) % pictures.size();
  }
  Report(state, ms, found);
}
BENCHMARK(BM_DetectionAndPose)->Iterations(kPictures * 4)->Unit(benchmark::kMillisecond);

// The tracker's whole share of a frame: the picture read, searched and
// turned into the RGBA texture the screen shows.
void BM_TrackerFrame(benchmark::State& state) {
  OpenCvARBackend::Options stepped;
  stepped.live = false;
  OpenCvARBackend tracker(std::make_unique<PictureListSource>(Sequence(), true), stepped);
  std::string error;
  if (!tracker.Start(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<double> ms;
  int found = 0;
  for (auto _ : state) {
    ARFrame frame;
    const auto start = std::chrono::steady_clock::now();
    tracker.Poll(frame, &error);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    found += frame.markerSeen ? 1 : 0;
  }
  Report(state, ms, found);
}
BENCHMARK(BM_TrackerFrame)->Iterations(kPictures * 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisko

BENCHMARK_MAIN();
