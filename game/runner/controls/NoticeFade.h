#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace brisko {

// The fade of a short notice over the track, in unscaled seconds so that it
// runs while the game is paused: in over 0.5 s, held to 4.5 s, out by 5 s.
struct NoticeFade {
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kHoldUntil = 4.5f;
  static constexpr float kHideAt = 5.0f;

  // The factor of the label's colour `t` seconds after it was shown; none
  // while it holds (the colour is left as it is).
  [[nodiscard]] static std::optional<float> ColourFactor(float t) {
    if (t < kFadeSeconds) return Smooth(2 * t);
    if (t > kHoldUntil && t < kHideAt) return 1 - Smooth(2 * (t - kHoldUntil));
    return std::nullopt;
  }
  [[nodiscard]] static bool Over(float t) { return t >= kHideAt; }
};

}  // namespace brisko
