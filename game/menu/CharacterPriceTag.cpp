/*
 * Compares the tag with the character on show every frame, so a changed CharacterID or a finished
 * purchase needs no notice. OnEnable runs the same step at once.
 */
#include "game/menu/CharacterPriceTag.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Label.h"
#include "game/common/state/ScoreManager.h"
#include "game/menu/shop/CharacterPurchases.h"

namespace brisko {

void CharacterPriceTag::OnEnable() {
  if (price != nullptr) price->text = PriceLabel(kCharacterPrice);
  LateUpdate();
}

void CharacterPriceTag::LateUpdate() {
  if (tag == nullptr) return;
  // Both must hold: the character has a purchase id and is not playable yet.
  const bool forSale = PurchaseIdFor(ScoreManager::CharacterID).has_value() &&
                       !CharacterPlayable(GamePrefs(), ScoreManager::CharacterID);
  if (tag->activeSelf() != forSale) tag->SetActive(forSale);
}

}  // namespace brisko
