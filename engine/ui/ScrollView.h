#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace brisko {

class RectLayout;

// Scrolls a content rectangle inside a viewport by dragging. The content
// stays over the viewport: it cannot be pulled past its edges.
class ScrollView : public Component, public DragHandler {
 public:
  RectLayout* content = nullptr;
  RectLayout* viewport = nullptr;  // none: this object's rectangle
  bool horizontal = false;
  bool vertical = true;
  UiEvent<Vector2> onValueChanged;

  // 0..1 on each axis: x 0 = left edge shown, y 1 = top edge shown.
  [[nodiscard]] Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 private:
  [[nodiscard]] RectLayout* View() const;
  // Moves the content by a screen offset, limited to its edges.
  void MoveContentTo(Vector3 worldPosition);

  Vector3 mContentStart{0, 0, 0};
};

}  // namespace brisko
