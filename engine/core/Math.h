#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace brisko {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

// Rotation from Euler angles in degrees: about z first, then x, then y.
[[nodiscard]] Quaternion EulerDegrees(Vector3 degrees);
[[nodiscard]] Vector3 ToEulerDegrees(Quaternion q);
// A rotation of `degrees` about `axis`.
[[nodiscard]] Quaternion AngleAxisDegrees(float degrees, Vector3 axis);

// The game's two easing curves on 0..1.
[[nodiscard]] constexpr float Smooth(float x) { return 3 * x * x - 2 * x * x * x; }
[[nodiscard]] constexpr float Bump(float x) { return 4 * x - 4 * x * x; }

[[nodiscard]] constexpr float Clamp01(float x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }
[[nodiscard]] constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Interpolates between two angles in degrees the shorter way round.
[[nodiscard]] float LerpAngle(float a, float b, float t);

}  // namespace brisko
