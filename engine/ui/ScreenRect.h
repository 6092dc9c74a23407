#pragma once

#include "engine/core/Math.h"

namespace brisko {

// An axis-aligned rectangle in screen pixels (origin bottom-left, y up).
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;

  [[nodiscard]] float xMax() const { return x + width; }
  [[nodiscard]] float yMax() const { return y + height; }
  [[nodiscard]] Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // Edges included.
  [[nodiscard]] bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  [[nodiscard]] ScreenRect Intersect(const ScreenRect& o) const;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

class RectLayout;

// Whether a screen point lies on the element's rectangle as drawn (edges
// included; an element behind the viewer contains nothing).
[[nodiscard]] bool ScreenPointInRectangle(const RectLayout& rect, Vector2 screenPoint);

}  // namespace brisko
