/*
 * Flips a stored flag on clicks and keeps the checkmark in step with it.
 */
#include "engine/ui/Toggle.h"

namespace brisko {

void Toggle::SetIsOn(bool on) {
  if (mIsOn == on) return;
  mIsOn = on;
  ShowCheckmark();
  // Runs last, so listeners see the new value and checkmark.
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  mIsOn = on;
  ShowCheckmark();
}

void Toggle::ShowCheckmark() {
  if (checkmark) checkmark->SetEnabled(mIsOn);
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsInteractable()) SetIsOn(!mIsOn);
}

void Toggle::Awake() { ShowCheckmark(); }

}  // namespace brisko
