/*
 * Works out whether a widget is normal, pressed or disabled, and the colours that go with it. The
 * state is derived on each request from mPressed and IsInteractable, so a change in a canvas group
 * above shows without any notice.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace brisko {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(gameObject());
}

Graphic* Selectable::graphic() const { return targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>(); }

Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::kDisabled;
  return mPressed ? State::kPressed : State::kNormal;
}

Color Selectable::CurrentTint() const {
  switch (CurrentState()) {
    case State::kDisabled: return tints.disabled;
    case State::kPressed: return tints.pressed;
    case State::kNormal: break;
  }
  return tints.normal;
}

Color Selectable::TargetColor(Color color) const {
  const State state = CurrentState();
  if (state == State::kDisabled) {
    // Pure red when disabled, with the default tints: grey is 0.3, red goes 0.7 of the way to
    // 0.51, and the 0.75 tint leaves 0.3825.
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const float t = Clamp01(tints.disabledGrey);
    color = {Lerp(color.r, grey, t), Lerp(color.g, grey, t), Lerp(color.b, grey, t), color.a};
  }
  const Color tint = CurrentTint();
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) { mPressed = IsInteractable(); }
void Selectable::OnPointerUp(const PointerEventData& /*event*/) { mPressed = false; }
// UiSystem forgets a stopped component without sending OnPointerUp, so the press is cleared here.
void Selectable::OnDisable() { mPressed = false; }

}  // namespace brisko
