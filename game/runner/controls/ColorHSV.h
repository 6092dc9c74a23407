#pragma once

#include "engine/core/Math.h"

namespace brisko {

// A colour from hue, saturation and value, each 0..1, alpha 1.
[[nodiscard]] Color ColorFromHSV(float h, float s, float v);

}  // namespace brisko
