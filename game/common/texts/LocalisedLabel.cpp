/*
 * Writes the component's key on its label through ShowText, looking for a Label on its own object
 * when none is set.
 */
#include "game/common/texts/LocalisedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/common/texts/ShowText.h"

namespace brisko {

void LocalisedLabel::ShowWith(const FontSet& fonts) {
  Label* target = label != nullptr ? label : gameObject().GetComponent<Label>();
  if (target == nullptr || key == TextKey::kCount) return;
  ShowText(*target, fonts, key);
}

}  // namespace brisko
