#pragma once

#include "engine/core/Component.h"
#include "game/common/texts/TextKey.h"

namespace brisko {

class GameController;

// The AR scene's localised texts: each time its object is shown, its label
// takes the text of `key` in the player's language, in that language's
// font. An unknown language leaves text and font as they were.

// Fonts from the controller it is given.
class ARUniCoder : public Component {
 public:
  TextKey key = TextKey::kLoading;
  GameController* controller = nullptr;

  void OnEnable() override;
};

// Fonts from the scene's GameController.
class ARGameUniCoder : public Component {
 public:
  TextKey key = TextKey::kLoading;

  void OnEnable() override;
};

// Only the font, in the player's language; with `isAward`, the English font
// while the prize is a data pack (its size is written in English).
class ARInGameFontChanger : public Component {
 public:
  GameController* gameController = nullptr;
  bool isAward = false;

  void OnEnable() override;
};

}  // namespace brisko
