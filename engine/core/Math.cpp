/*
 * Converts between degrees and glm's radian-based quaternions, with y * x * z as the one Euler
 * order on both ways.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace brisko {

Quaternion EulerDegrees(Vector3 degrees) {
  const Vector3 r = glm::radians(degrees);
  const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
  return qy * qx * qz;
}

Vector3 ToEulerDegrees(Quaternion q) {
  // Inverse of EulerDegrees (y * x * z order).
  const glm::mat3 m = glm::mat3_cast(q);
  // glm indexes by column, then row; in this order that element is minus the sine of x.
  const float sx = -m[2][1];
  float x, y, z;
  if (std::abs(sx) < 0.9999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x near 90 or -90 degrees, y and z turn about the same line, so z is set to 0 and y
    // takes the whole turn.
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  Vector3 deg = glm::degrees(Vector3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    // Brings negative angles into 0 to 360: -90 becomes 270.
    if (deg[i] < 0) deg[i] += 360;
  }
  return deg;
}

Quaternion AngleAxisDegrees(float degrees, Vector3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

float LerpAngle(float a, float b, float t) {
  // From 350 to 10 the difference is -340, which becomes 20, so halfway gives 360; the result is
  // not wrapped.
  float delta = std::fmod(b - a, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return a + delta * Clamp01(t);
}

}  // namespace brisko
