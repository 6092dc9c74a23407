/*
 * Pairs an origin with a direction; GetPoint's distance is in world units only while the direction
 * has unit length.
 */
#pragma once

#include "engine/core/Math.h"

namespace brisko {

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};  // unit length
  [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace brisko
