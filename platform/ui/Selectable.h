#pragma once

#include "platform/core/Math.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Graphic.h"

namespace brisko {

// A widget the player can operate: a button, a toggle, an input field. It
// reacts only while `interactable`, its object is active, and every canvas
// group above it is interactable. While pressed or disabled, a renderer
// multiplies its target graphic's colour by the matching tint.
class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // none: the object's own graphic
  struct Tints {
    Color normal = kWhite;
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  } tints;

  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] bool isPressed() const { return mPressed; }
  [[nodiscard]] Color CurrentTint() const;
  [[nodiscard]] Graphic* graphic() const;

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnDisable() override;

 private:
  bool mPressed = false;
};

}  // namespace brisko
