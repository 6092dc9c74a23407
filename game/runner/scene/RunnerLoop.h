#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace brisko {

// The runner loop's control points (the PointTree children, in order) and
// the curve they make, for building meshes that follow it.
struct RunnerLoop {
  // The closed loop from (-100, 0), clockwise seen with y up.
  [[nodiscard]] static std::vector<Vector2> ControlPoints();
  // The curve through the first quarter (the part with x <= 0, y >= 0),
  // densely sampled, in world units, starting at (-100, 0).
  [[nodiscard]] static std::vector<Vector2> FirstQuarter();
};

// A polyline with its running arc length, for placing things along it.
class ArcPath {
 public:
  explicit ArcPath(std::vector<Vector2> points);
  [[nodiscard]] float length() const { return mLength.empty() ? 0 : mLength.back(); }
  [[nodiscard]] Vector2 PointAt(float arc) const;
  // Unit direction of travel at `arc`.
  [[nodiscard]] Vector2 TangentAt(float arc) const;

 private:
  [[nodiscard]] size_t Segment(float arc) const;
  std::vector<Vector2> mPoints;
  std::vector<float> mLength;
};

}  // namespace brisko
