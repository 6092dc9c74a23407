#pragma once

#include "engine/core/Component.h"
#include "game/common/texts/LocalisedLabel.h"

namespace brisko {

// The runner's localised texts, with the fonts of LerpMover::Instance(): each
// time its object is shown. No runner, or an unknown language, leaves text
// and font as they were.

// A fixed text of the runner: the text of `key` in the player's language.
class InGameUniCoder : public LocalisedLabel {
 public:
  void OnEnable() override;
};

// A text the runner's code writes: only the font, so what it wrote in the
// player's language is drawn in that language's face.
class InGameFontChanger : public Component {
 public:
  void OnEnable() override;
};

}  // namespace brisko
