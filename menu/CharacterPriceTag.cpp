/*
 * Keeps the tag object's active state equal to whether the selected character is still to be
 * bought, rechecking on each late update and calling SetActive only when the two differ.
 */
#include "menu/CharacterPriceTag.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/GamePrefs.h"
#include "platform/ui/Label.h"
#include "shop/CharacterPurchases.h"
#include "state/ScoreManager.h"

namespace brisko {

void CharacterPriceTag::OnEnable() {
  if (price != nullptr) price->text = PriceLabel(kCharacterPrice);
  LateUpdate();
}

void CharacterPriceTag::LateUpdate() {
  if (tag == nullptr) return;
  // A character without a purchase id is never for sale, so it shows no tag.
  const bool forSale = PurchaseIdFor(ScoreManager::CharacterID).has_value() &&
                       !CharacterPlayable(GamePrefs(), ScoreManager::CharacterID);
  if (tag->activeSelf() != forSale) tag->SetActive(forSale);
}

}  // namespace brisko
