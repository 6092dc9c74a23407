#pragma once

#include <chrono>
#include <cstdint>

namespace brisko {

// Stored times: microseconds since the Unix epoch.
[[nodiscard]] inline std::int64_t NowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace brisko
