/*
 * Moves a content rectangle inside a view rectangle for drags and for positions set from code.
 * Both paths end in MoveContentTo, which moves the content, pushes it back to the view's edges and
 * tells the listeners. Positions from 0 to 1 are worked out from the screen rectangles on request,
 * not stored.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"

namespace brisko {

RectLayout* ScrollView::View() const { return viewport ? viewport : gameObject().GetComponent<RectLayout>(); }

void ScrollView::MoveContentTo(Vector3 worldPosition) {
  RectLayout* view = View();
  if (!content || !view) return;
  Transform& t = content->transform();
  // Moved first, so that the rectangles below are measured at the requested place and the
  // correction starts from there.
  t.SetPosition(worldPosition);
  const ScreenRect c = content->GetScreenRect();
  const ScreenRect v = view->GetScreenRect();
  Vector3 fix(0, 0, 0);
  if (horizontal) {
    // Content that fits is pinned to the left edge here, and to the top edge on the vertical axis.
    if (c.width <= v.width) {
      fix.x = v.x - c.x;
    } else if (c.x > v.x) {
      fix.x = v.x - c.x;
    } else if (c.xMax() < v.xMax()) {
      fix.x = v.xMax() - c.xMax();
    }
  }
  if (vertical) {
    if (c.height <= v.height) {
      fix.y = v.yMax() - c.yMax();
    } else if (c.yMax() < v.yMax()) {
      fix.y = v.yMax() - c.yMax();
    } else if (c.y > v.y) {
      fix.y = v.y - c.y;
    }
  }
  t.SetPosition(t.position() + fix);
  onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollView::normalizedPosition() const {
  RectLayout* view = View();
  if (!content || !view) return {0, 1};
  const ScreenRect c = content->GetScreenRect();
  const ScreenRect v = view->GetScreenRect();
  // With content 300 wide at x -50 and a view 100 wide at x 0, this gives 50 / 200 = 0.25.
  const float x = c.width > v.width ? (v.x - c.x) / (c.width - v.width) : 0.0f;
  const float y = c.height > v.height ? (v.y - c.y) / (c.height - v.height) : 1.0f;
  return {Clamp01(x), Clamp01(y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  RectLayout* view = View();
  if (!content || !view) return;
  const ScreenRect c = content->GetScreenRect();
  const ScreenRect v = view->GetScreenRect();
  Vector3 shift(0, 0, 0);
  // The inverse of normalizedPosition: 0.25 with the same sizes puts the left edge at 0 - 0.25 *
  // 200 = -50.
  if (horizontal && c.width > v.width) shift.x = (v.x - Clamp01(position.x) * (c.width - v.width)) - c.x;
  if (vertical && c.height > v.height) shift.y = (v.y - Clamp01(position.y) * (c.height - v.height)) - c.y;
  MoveContentTo(content->transform().position() + shift);
}

void ScrollView::OnBeginDrag(const PointerEventData& /*event*/) {
  if (content) mContentStart = content->transform().position();
}

void ScrollView::OnDrag(const PointerEventData& event) {
  if (!content) return;
  // From where the finger went down, so the content stays under it.
  Vector2 offset = event.position - event.pressPosition;
  if (!horizontal) offset.x = 0;
  if (!vertical) offset.y = 0;
  MoveContentTo(mContentStart + Vector3(offset, 0));
}

void ScrollView::OnEndDrag(const PointerEventData& /*event*/) {}

}  // namespace brisko
