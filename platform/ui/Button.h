#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace brisko {

// Calls its listeners when clicked while interactable.
class Button : public Selectable {
 public:
  UiEvent<> onClick;

  void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace brisko
