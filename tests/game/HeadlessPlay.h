#pragma once

#include <cstdint>
#include <string>

#include "app/RunnerHeadless.h"

namespace brisko {

// Plays the real runner scene headless as `brisko --headless --scene 2`
// would, from a first launch's game state and `seed`, and returns the
// run's exit code. Review mode follows `options.review`.
int PlayRunnerHeadless(std::uint64_t seed, const RunnerHeadlessOptions& options);

// A whole file as text ("" when it cannot be read).
std::string ReadAll(const std::string& path);

}  // namespace brisko
