#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace brisko {

// A widget the player can operate: a button, a toggle, an input field. It
// reacts only while `interactable`, its object is active, and every canvas
// group above it is interactable. A renderer shows its state: pressed, the
// target graphic's colour is multiplied by the pressed tint (darker);
// disabled, the target turns mostly grey before the disabled tint (dimmer,
// half clear) and everything drawn inside the widget (caption, icon,
// checkmark) takes the disabled tint's opacity, so a widget that cannot be
// pressed never looks as if it could.
class Selectable : public Component, public PointerHandler {
 public:
  enum class State { kNormal, kPressed, kDisabled };

  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // none: the object's own graphic
  struct Tints {
    Color normal = kWhite;
    Color pressed{0.68f, 0.68f, 0.68f, 1};
    Color disabled{0.75f, 0.75f, 0.75f, 0.5f};
    float disabledGrey = 0.7f;  // how far a disabled target's colour goes to grey, 0..1
  } tints;

  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] bool isPressed() const { return mPressed; }
  [[nodiscard]] State CurrentState() const;
  [[nodiscard]] Color CurrentTint() const;
  // `color` as the target graphic shows it in the current state.
  [[nodiscard]] Color TargetColor(Color color) const;
  [[nodiscard]] Graphic* graphic() const;

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnDisable() override;

 private:
  bool mPressed = false;
};

}  // namespace brisko
