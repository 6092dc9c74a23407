/*
 * Builds the runner loop as a rounded rectangle of control points and measures distance along a
 * polyline. One quarter is laid out from the tuning sizes and mirrored into the closed loop, so
 * all four corners match. FirstQuarter smooths the opening part of that loop into dense samples;
 * ArcPath is independent of it and turns a distance along any list of points into a position or
 * direction.
 */
#include "game/runner/scene/RunnerLoop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/runner/scene/RunnerTuning.h"

namespace brisko {

namespace rt = runner_tuning;

namespace {

// The quarter from (-W, 0) up the left side, round the corner and along the
// top, without its end point (0, H).
std::vector<Vector2> QuarterControls() {
  std::vector<Vector2> q;
  const float w = rt::kLoopHalfWidth;
  const float h = rt::kLoopHalfHeight;
  const float r = rt::kLoopCornerRadius;
  const float side = h - r;
  // At least one step, so a very short side still gives its starting point and the divisions below
  // never divide by zero.
  const int sideSteps = std::max(1, static_cast<int>(std::lround(side / rt::kLoopStraightStep)));
  for (int k = 0; k < sideSteps; ++k) q.emplace_back(-w, side * static_cast<float>(k) / sideSteps);
  const Vector2 centre(-w + r, h - r);
  // Starts at 180 degrees, the point (-w, h - r) that the side run stopped short of, so no point
  // is doubled.
  for (int deg = 0; deg < 90; deg += rt::kLoopArcStepDegrees) {
    const float th = static_cast<float>((180 - deg) * std::numbers::pi / 180.0);
    q.emplace_back(centre.x + r * std::cos(th), centre.y + r * std::sin(th));
  }
  const float top = w - r;
  const int topSteps = std::max(1, static_cast<int>(std::lround(top / rt::kLoopStraightStep)));
  for (int k = 0; k < topSteps; ++k) q.emplace_back(-w + r + top * static_cast<float>(k) / topSteps, h);
  return q;
}

// Cubic through p[i] and p[i + 1]; the tangents span two intervals, hence the halving. Needs i + 1
// to be a valid index.
Vector2 Hermite(const std::vector<Vector2>& p, const std::vector<Vector2>& t, size_t i, float a) {
  const float a2 = a * a;
  const float a3 = a2 * a;
  return (1 - 3 * a2 + 2 * a3) * p[i] + 0.5f * (a3 - 2 * a2 + a) * t[i] + (3 * a2 - 2 * a3) * p[i + 1] +
         0.5f * (a3 - a2) * t[i + 1];
}

}  // namespace

std::vector<Vector2> RunnerLoop::ControlPoints() {
  const std::vector<Vector2> q = QuarterControls();
  const float w = rt::kLoopHalfWidth;
  const float h = rt::kLoopHalfHeight;
  std::vector<Vector2> loop(q);
  loop.emplace_back(0, h);
  // Stops before q[0], since the points on the axes are added by hand and would otherwise appear
  // twice.
  for (size_t k = q.size() - 1; k >= 1; --k) loop.emplace_back(-q[k].x, q[k].y);
  loop.emplace_back(w, 0);
  for (size_t k = 1; k < q.size(); ++k) loop.emplace_back(-q[k].x, -q[k].y);
  loop.emplace_back(0, -h);
  for (size_t k = q.size() - 1; k >= 1; --k) loop.emplace_back(q[k].x, -q[k].y);
  loop.emplace_back(-w, 0);
  return loop;
}

std::vector<Vector2> RunnerLoop::FirstQuarter() {
  const std::vector<Vector2> p = ControlPoints();
  const size_t n = p.size();
  std::vector<Vector2> t(n);
  // Doubled because Hermite halves it: the ends have a neighbour on one side only.
  t[0] = 2.0f * (p[1] - p[0]);
  t[n - 1] = 2.0f * (p[n - 1] - p[n - 2]);
  for (size_t i = 1; i + 1 < n; ++i) t[i] = p[i + 1] - p[i - 1];
  const size_t quarterEnd = QuarterControls().size();  // the index of (0, H)
  constexpr int kSamples = 20;
  std::vector<Vector2> out;
  for (size_t i = 0; i < quarterEnd; ++i) {
    for (int k = 0; k < kSamples; ++k) out.push_back(Hermite(p, t, i, static_cast<float>(k) / kSamples));
  }
  // Each segment leaves out its end, so the last point is added here.
  out.push_back(p[quarterEnd]);
  return out;
}

ArcPath::ArcPath(std::vector<Vector2> points) : mPoints(std::move(points)) {
  mLength.reserve(mPoints.size());
  float sum = 0;
  for (size_t i = 0; i < mPoints.size(); ++i) {
    if (i > 0) sum += glm::length(mPoints[i] - mPoints[i - 1]);
    mLength.push_back(sum);
  }
}

// Index of the segment holding `arc`, clamped to the first or last one. With lengths 0, 3, 7, an
// arc of 3 gives segment 1, and so does 9. Needs at least two points.
size_t ArcPath::Segment(float arc) const {
  const auto it = std::upper_bound(mLength.begin(), mLength.end(), arc);
  const size_t upper = static_cast<size_t>(it - mLength.begin());
  return std::clamp<size_t>(upper, 1, mPoints.size() - 1) - 1;
}

Vector2 ArcPath::PointAt(float arc) const {
  const size_t i = Segment(arc);
  const float span = mLength[i + 1] - mLength[i];
  // Distances beyond either end stay on the end point; a segment of no length gives its start.
  const float f = span > 0 ? Clamp01((arc - mLength[i]) / span) : 0;
  return glm::mix(mPoints[i], mPoints[i + 1], f);
}

Vector2 ArcPath::TangentAt(float arc) const {
  const size_t i = Segment(arc);
  const Vector2 d = mPoints[i + 1] - mPoints[i];
  const float len = glm::length(d);
  return len > 0 ? d / len : Vector2(1, 0);
}

}  // namespace brisko
