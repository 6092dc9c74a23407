#pragma once

#include "engine/core/Math.h"

namespace brisko {

class GameObject;

// One pointer (the first finger, or the mouse) as the interface sees it.
struct PointerEventData {
  Vector2 position{0, 0};         // screen pixels now
  Vector2 delta{0, 0};            // since the last event
  Vector2 pressPosition{0, 0};    // where it went down
  GameObject* pressed = nullptr;  // the object that took the press
  bool dragging = false;
};

// Components that take presses inherit this. The event goes to the nearest
// enabled handler from the hit object up through its parents. A click is a
// press and release on the same handler without a drag taking over.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData& /*event*/) {}
  virtual void OnPointerUp(const PointerEventData& /*event*/) {}
  virtual void OnPointerClick(const PointerEventData& /*event*/) {}
};

// Components that can be dragged inherit this. A drag begins once the
// pointer has moved the event system's drag threshold from where it went down.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
  virtual void OnDrag(const PointerEventData& /*event*/) {}
  virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};

}  // namespace brisko
