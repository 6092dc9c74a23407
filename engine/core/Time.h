#pragma once

#include <cstdint>

#include "engine/core/FreshStart.h"

namespace brisko {

// The game clock. The engine's frame loop writes it; game code reads it.
// `timeScale` scales game time: 0 stops fixed steps and scaled waits.
struct Time {
  static constexpr float fixedDeltaTime = 0.02f;  // 50 fixed steps a second
  static constexpr int kFixedStepsPerSecond = 50;

  static inline float timeScale = 1.0f;
  static inline float deltaTime = 0.0f;          // scaled frame time
  static inline float unscaledDeltaTime = 0.0f;  // real frame time
  static inline double time = 0.0;               // scaled seconds since start
  static inline double unscaledTime = 0.0;       // real seconds since start
  static inline std::int64_t frameCount = 0;
  static inline std::int64_t fixedStepCount = 0;

  static void Reset() {
    timeScale = 1.0f;
    deltaTime = unscaledDeltaTime = 0.0f;
    time = unscaledTime = 0.0;
    frameCount = fixedStepCount = 0;
  }
};
// Header-only, so registered here: an inline variable is set up once.
[[maybe_unused]] inline const bool kTimeResetForFreshStart = ResetForFreshStart(&Time::Reset);

}  // namespace brisko
