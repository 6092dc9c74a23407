/*
 * Derives the angle from total game time, so undrawn frames lose no turn, and wraps it before
 * narrowing to float.
 */
#include "game/common/kit/DrawnSpin.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace brisko {

void DrawnSpin::PrepareDraw() {
  const double degrees = std::fmod(Time::time * degreesPerSecond, 360.0);
  transform().SetLocalRotation(AngleAxisDegrees(static_cast<float>(degrees), {0, 0, 1}));
}

}  // namespace brisko
