#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

namespace brisko::bench {

// The value below which a share `p` (0..1) of the timings lie.
inline double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const auto i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// main() of a benchmark of the window front end: Mesa's software OpenGL
// without a display (SDL's offscreen driver), unless the caller chose otherwise.
inline int RunOnSoftwareGl(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace brisko::bench
