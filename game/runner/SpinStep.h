#pragma once

#include "engine/core/Math.h"

namespace brisko {

// The spinning decorations turn by one degree per fixed step. Many of them
// turn every step, so the step's rotation is made once, not per call.
[[nodiscard]] inline const Quaternion& SpinStep(int axis) {
  static const Quaternion kSteps[3] = {AngleAxisDegrees(1, Vector3(1, 0, 0)), AngleAxisDegrees(1, Vector3(0, 1, 0)),
                                       AngleAxisDegrees(1, Vector3(0, 0, 1))};
  return kSteps[axis];
}

}  // namespace brisko
