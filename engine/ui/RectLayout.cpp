/*
 * Computes an element's size, position and screen shape from its anchors and its parent's
 * rectangle. Sizes are not stored but worked out up the parent chain at each call, while the
 * position lives in the Transform, measured from the parent's pivot. AnchorOffset converts between
 * that and the anchored position, so anchors, pivot and sizes must be set before a position is.
 * FollowParentSize later moves elements whose parent has changed size.
 */
#include "engine/ui/RectLayout.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace brisko {

RectLayout* RectLayout::parentRect() const {
  const Transform* parent = transform().parent();
  if (!parent) return nullptr;
  // Looked up again after a change of parent, and also while none was found, so a layout added to
  // the parent later is noticed.
  if (mParentSeen != parent || !mParentRect) {
    mParentSeen = parent;
    mParentRect = parent->gameObject().GetComponent<RectLayout>();
  }
  return mParentRect;
}

Canvas* RectLayout::canvas() const {
  for (const RectLayout* r = this; r; r = r->parentRect()) {
    if (r->mIsCanvas) return const_cast<Canvas*>(static_cast<const Canvas*>(r));
  }
  return nullptr;
}

Vector2 RectLayout::size() const {
  // A canvas has its own size, which ends the recursion.
  if (mIsCanvas) return static_cast<const Canvas*>(this)->CanvasSize();
  const RectLayout* parent = parentRect();
  const Vector2 parentSize = parent ? parent->size() : Vector2(0, 0);
  // Stretched anchors (0 to 1) in a parent 1080 wide with a sizeDelta of -40 give 1040.
  return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

Vector2 RectLayout::AnchorOffset(Vector2 parentSize, Vector2 parentPivot) const {
  // The anchor point matching this pivot, as a fraction of the parent. Both anchors at 1 in a
  // parent 1000 wide with its pivot at 0.5 give an offset of 500.
  const Vector2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
  return (anchor - parentPivot) * parentSize;
}

Vector2 RectLayout::anchoredPosition() const {
  const Vector2 local(transform().localPosition());
  const RectLayout* parent = parentRect();
  if (!parent) return local;
  return local - AnchorOffset(parent->size(), parent->pivot);
}

void RectLayout::SetAnchoredPosition(Vector2 position) {
  const RectLayout* parent = parentRect();
  Vector2 local = position;
  if (parent) {
    const Vector2 parentSize = parent->size();
    local += AnchorOffset(parentSize, parent->pivot);
    // This position already fits the current parent size; without the note FollowParentSize would
    // shift it again.
    mParentSizeSeen = parentSize;
  }
  // Depth is kept, since BehindViewer depends on it.
  const float z = transform().localPosition().z;
  transform().SetLocalPosition({local.x, local.y, z});
}

void RectLayout::Set(Vector2 anchor, Vector2 anchoredPosition, Vector2 size) {
  anchorMin = anchorMax = pivot = anchor;
  sizeDelta = size;
  SetAnchoredPosition(anchoredPosition);
}

void RectLayout::Stretch(float margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-2 * margin, -2 * margin};
  SetAnchoredPosition({0, 0});
}

void RectLayout::SetSizeDelta(Vector2 size) {
  // Read before the size changes, because anchoredPosition depends on this rect's size.
  std::vector<std::pair<RectLayout*, Vector2>> kept;
  for (Transform* child : transform().children()) {
    if (auto* rect = child->gameObject().GetComponent<RectLayout>()) kept.emplace_back(rect, rect->anchoredPosition());
  }
  sizeDelta = size;
  for (auto& [rect, position] : kept) rect->SetAnchoredPosition(position);
}

void RectLayout::FollowParentSize() {
  const RectLayout* parent = parentRect();
  if (!parent) return;
  const Vector2 parentSize = parent->size();
  // A negative size means none was seen yet: the first pass only records it.
  if (mParentSizeSeen.x >= 0 && parentSize != mParentSizeSeen) {
    // For a child anchored at the right edge (1) and a parent pivot of 0.5, growth from 1000 to
    // 1200 moves the offset from 500 to 600, a shift of 100.
    const Vector2 shift = AnchorOffset(parentSize, parent->pivot) - AnchorOffset(mParentSizeSeen, parent->pivot);
    transform().SetLocalPosition(transform().localPosition() + Vector3(shift, 0));
  }
  mParentSizeSeen = parentSize;
}

std::array<Vector2, 4> RectLayout::ScreenCorners() const {
  const Vector2 s = size();
  // The pivot is the local origin: width 100 with pivot 0.25 spans -25 to 75.
  const Vector2 min = -pivot * s;
  const Vector2 max = min + s;
  const glm::mat4 m = transform().localToWorldMatrix();
  auto corner = [&m](float x, float y) { return Vector2(m * glm::vec4(x, y, 0, 1)); };
  return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

ScreenRect RectLayout::GetScreenRect() const {
  const std::array<Vector2, 4> c = ScreenCorners();
  Vector2 lo = c[0], hi = c[0];
  for (const Vector2& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectLayout::BehindViewer() const {
  const Canvas* root = canvas();
  if (!root || root == this) return false;
  // Measured in the canvas's frame, so the depth of parents in between counts too.
  const float depth = root->transform().InverseTransformPoint(transform().position()).z;
  return depth < -root->planeDistance;
}

Vector2 RectLayout::ScreenToLocal(Vector2 screenPoint) const {
  const glm::mat4 m = transform().localToWorldMatrix();
  // Where the pointer's line of sight (straight into the screen) meets the
  // element's plane.
  const glm::mat4 inv = glm::inverse(m);
  const Vector3 a(inv * glm::vec4(screenPoint, 0, 1));
  const Vector3 b(inv * glm::vec4(screenPoint, 1, 1));
  const Vector3 dir = b - a;
  // Seen edge-on, the plane has no single crossing point, and dividing by dir.z would blow up.
  if (std::abs(dir.z) < 1e-12f) return Vector2(a);
  // The share of the way from a to b where z reaches 0: from z 2 to z -2 it is 0.5.
  const float t = -a.z / dir.z;
  return Vector2(a + dir * t);
}

}  // namespace brisko
