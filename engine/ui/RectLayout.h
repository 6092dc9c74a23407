#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

namespace brisko {

class Canvas;

// The rectangle of an interface element, laid out in its parent's rectangle
// in canvas units (see Canvas: a reference resolution such as 1080 x 1920).
//
// The object's Transform keeps the position, as everywhere else: its local
// x, y is the pivot's place relative to the parent's pivot, and its world
// position is in screen pixels, so game code can put an element under the
// finger with transform().SetPosition(). Local z is depth: an element pushed
// further back than the canvas plane distance (z < -planeDistance) is
// behind the viewer, neither drawn nor hit. This component adds the size,
// anchors and pivot:
//   size = (anchorMax - anchorMin) * parent size + sizeDelta
//   anchoredPosition = local xy - (lerp(anchorMin, anchorMax, pivot) - parent pivot) * parent size
// When a parent's size changes (the window is resized), children keep
// their anchored positions.
class RectLayout : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};

  // Convenience for builders: anchors and pivot at one point, then size and position.
  void Set(Vector2 anchor, Vector2 anchoredPosition, Vector2 size);
  // Anchors at the parent's corners, inset by `margin` on every side.
  void Stretch(float margin = 0);

  [[nodiscard]] Vector2 size() const;
  [[nodiscard]] Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  // Keeps the anchored position of every child when this rect's size changes.
  void SetSizeDelta(Vector2 size);

  // The corners on screen (bottom-left, top-left, top-right, bottom-right),
  // following rotation and scale.
  [[nodiscard]] std::array<Vector2, 4> ScreenCorners() const;
  // The screen-aligned box around the corners.
  [[nodiscard]] ScreenRect GetScreenRect() const;
  [[nodiscard]] bool BehindViewer() const;
  // The point in this rect's local frame (pivot at 0) under a screen point.
  [[nodiscard]] Vector2 ScreenToLocal(Vector2 screenPoint) const;

  [[nodiscard]] RectLayout* parentRect() const;
  [[nodiscard]] Canvas* canvas() const;
  [[nodiscard]] bool isCanvas() const { return mIsCanvas; }

  // Layout pass (once a frame, parents first): follow a change of the
  // parent's size since the last pass.
  void FollowParentSize();

 protected:
  bool mIsCanvas = false;

 private:
  [[nodiscard]] Vector2 AnchorOffset(Vector2 parentSize, Vector2 parentPivot) const;

  mutable const void* mParentSeen = nullptr;  // the parent Transform mParentRect belongs to
  mutable RectLayout* mParentRect = nullptr;
  Vector2 mParentSizeSeen{-1, -1};
};

}  // namespace brisko
