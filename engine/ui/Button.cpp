/*
 * A click that arrives while not interactable is dropped, not kept.
 */
#include "engine/ui/Button.h"

namespace brisko {

void Button::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace brisko
