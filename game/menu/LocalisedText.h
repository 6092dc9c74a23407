#pragma once

#include "engine/core/Component.h"
#include "game/common/texts/LocalisedLabel.h"

namespace brisko {

class Label;
class Toggle;

// On a text of the menu: each time it is shown, puts the text of `key` in
// the player's language on `label` with that language's font, taken from
// UIManager. The three language texts are the key's row of the text table.
// An unknown language leaves text and font as they are.
class UniCoder : public LocalisedLabel {
 public:
  void OnEnable() override { Show(); }
  // Writes the text again, as showing it does.
  void Show();
};

// On the language panel: each time it is shown, switches on the switch of
// the player's language (ToggleAry in language-id order).
class LanEnable : public Component {
 public:
  Toggle* ToggleAry[3] = {nullptr, nullptr, nullptr};

  void OnEnable() override;
};

}  // namespace brisko
