/*
 * Tells whether a widget can be operated and which tint it shows, from its switches, its canvas
 * groups and a remembered press.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace brisko {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(gameObject());
}

Graphic* Selectable::graphic() const { return targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>(); }

Color Selectable::CurrentTint() const {
  if (!IsInteractable()) return tints.disabled;
  return mPressed ? tints.pressed : tints.normal;
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) { mPressed = IsInteractable(); }
void Selectable::OnPointerUp(const PointerEventData& /*event*/) { mPressed = false; }
// Without this, a press held while disabling could show again on enabling.
void Selectable::OnDisable() { mPressed = false; }

}  // namespace brisko
