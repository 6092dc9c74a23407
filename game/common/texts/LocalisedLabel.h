#pragma once

#include "engine/core/Component.h"
#include "game/common/texts/TextKey.h"

namespace brisko {

class Label;
struct FontSet;

// What the text components that write a key of the table on a label share:
// the key, the label, and writing it with the fonts of their controller.
class LocalisedLabel : public Component {
 public:
  TextKey key = TextKey::kCount;
  Label* label = nullptr;  // none: the object's own

 protected:
  // The text of `key` in the player's language, with its font from `fonts`.
  void ShowWith(const FontSet& fonts);
};

}  // namespace brisko
