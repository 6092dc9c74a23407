#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace brisko {

// Calls its listeners when clicked while interactable.
class Button : public Selectable {
 public:
  UiEvent<> onClick;

  void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace brisko
