/*
 * Plain functions of their arguments, with no shared state, so pictures can call them for each
 * pixel.
 */
#include "game/common/kit/ShapeDistance.h"

#include <algorithm>
#include <cmath>

namespace brisko::shape_distance {

float Circle(Vector2 p, Vector2 centre, float radius) { return glm::length(p - centre) - radius; }

float RoundBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
  // With half (4, 2) and radius 1, a point 5 to the right of the centre gives q = (2, -1) and 2 +
  // 0 - 1 = 1 outside; the centre gives 0 - 1 - 1 = -2.
  const Vector2 q = glm::abs(p - centre) - half + Vector2(radius, radius);
  return glm::length(glm::max(q, Vector2(0, 0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 pa = p - a;
  const Vector2 ba = b - a;
  // Clamping keeps the nearest point between the ends; a and b must differ, or this divides zero
  // by zero.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h);
}

float Polygon(Vector2 p, std::span<const Vector2> corners) {
  // The nearest edge gives the distance; crossings of a ray to the right
  // say whether the point is inside.
  float nearest = glm::dot(p - corners[0], p - corners[0]);
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Vector2 edge = corners[j] - corners[i];
    const Vector2 w = p - corners[i];
    const Vector2 b = w - edge * std::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::dot(b, b));
    // The first test also skips level edges, so edge.y is never zero in the division.
    if ((corners[i].y > p.y) != (corners[j].y > p.y) && p.x < corners[i].x + (p.y - corners[i].y) * edge.x / edge.y) {
      inside = !inside;
    }
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(nearest);
}

}  // namespace brisko::shape_distance
