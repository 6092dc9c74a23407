#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace brisko {

// An on/off switch: a click flips it. `checkmark`, when set, is shown only
// while the switch is on.
class Toggle : public Selectable {
 public:
  Graphic* checkmark = nullptr;
  UiEvent<bool> onValueChanged;

  [[nodiscard]] bool isOn() const { return mIsOn; }
  // Tells the listeners when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEventData& event) override;
  void Awake() override;

 private:
  void ShowCheckmark();
  bool mIsOn = false;
};

}  // namespace brisko
