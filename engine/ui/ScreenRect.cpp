/*
 * Intersects screen boxes and tests screen points against an element in its own local frame, so
 * rotation and scale count.
 */
#include "engine/ui/ScreenRect.h"

#include <algorithm>

#include "engine/ui/RectLayout.h"

namespace brisko {

ScreenRect ScreenRect::Intersect(const ScreenRect& o) const {
  const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
  // Boxes apart give size 0, not a negative one: x 0..10 with 20..30 gives x 20, width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool ScreenPointInRectangle(const RectLayout& rect, Vector2 screenPoint) {
  if (rect.BehindViewer()) return false;
  const Vector2 local = rect.ScreenToLocal(screenPoint);
  const Vector2 size = rect.size();
  const Vector2 min = -rect.pivot * size;
  const Vector2 max = min + size;
  return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

}  // namespace brisko
