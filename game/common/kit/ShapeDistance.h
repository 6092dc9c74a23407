#pragma once

#include <span>

#include "engine/core/Math.h"

namespace brisko::shape_distance {

// Signed distances from a point to simple shapes: negative inside, zero on
// the edge. Shapes combine as min (union) and max (intersection; -d is the
// outside of a shape). Pictures drawn in code fill where a distance is
// below zero, smoothed over the last pixel.
[[nodiscard]] float Circle(Vector2 p, Vector2 centre, float radius);
// A box of half-size `half` whose corners are rounded by `radius`.
[[nodiscard]] float RoundBox(Vector2 p, Vector2 centre, Vector2 half, float radius);
// To the line from a to b (no inside: subtract a half width).
[[nodiscard]] float Segment(Vector2 p, Vector2 a, Vector2 b);
// A closed polygon, its corners in order either way round.
[[nodiscard]] float Polygon(Vector2 p, std::span<const Vector2> corners);

}  // namespace brisko::shape_distance
