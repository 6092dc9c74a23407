/*
 * Resolves which label to write, then leaves the text and font to ShowText.
 */
#include "texts/LocalisedLabel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "texts/ShowText.h"

namespace brisko {

void LocalisedLabel::ShowWith(const FontSet& fonts) {
  Label* target = label != nullptr ? label : gameObject().GetComponent<Label>();
  // kCount is the default and means no key was set. It has no row, so it must not reach the table.
  if (target == nullptr || key == TextKey::kCount) return;
  ShowText(*target, fonts, key);
}

}  // namespace brisko
