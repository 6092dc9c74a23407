/*
 * Converts hue, saturation and value to RGB by splitting the hue circle into six sectors.
 */
#include "game/runner/controls/ColorHSV.h"

#include <cmath>

namespace brisko {

Color ColorFromHSV(float h, float s, float v) {
  // Wraps the hue into one turn: 1.25 and -0.75 both become 0.25.
  h = h - std::floor(h);
  const float sector = h * 6;
  // A tiny negative hue can round up to 1 when wrapped; % 6 turns that sector 6 into 0, red.
  const int i = static_cast<int>(sector) % 6;
  const float f = sector - std::floor(sector);
  const float p = v * (1 - s);
  const float q = v * (1 - s * f);
  const float t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

}  // namespace brisko
