/*
 * Connects the shop's dialogs to UIManager. Opening a purchase dialog stores the item's id and
 * shows its price, and a payment button then passes that id on and hides the dialog, so a dialog
 * has to be opened before its buttons mean anything. Paying by scratch card takes a detour: the id
 * waits in ScoreManager::TempInt while the shared PIN panel is up. The ability panel keeps no
 * state of its own and is redrawn from the current levels and balances.
 */
#include "game/menu/ShopDialogs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/state/ScoreManager.h"
#include "game/menu/UIManager.h"
#include "game/menu/shop/Abilities.h"
#include "game/menu/shop/CharacterPurchases.h"

namespace brisko {

namespace {

// The PIN panel is shared by both dialogs: its confirm pays for whichever
// opened it last, and TempInt holds the item being paid for.
void PayByScratchCard(Component& dialog, int id, GameObject* panel, Button* confirm, void (UIManager::*pay)()) {
  ScoreManager::TempInt = id;
  if (confirm != nullptr) {
    // Listeners add up, so without this one press would also run the payments bound by earlier
    // openings.
    confirm->onClick.RemoveAllListeners();
    // The menu is looked up at the press, not when the listener is bound, and the dialog is not
    // captured, since it is hidden by then.
    confirm->onClick.AddListener([pay] {
      if (UIManager* menu = UIManager::Instance()) (menu->*pay)();
    });
  }
  if (panel != nullptr) panel->SetActive(true);
  dialog.gameObject().SetActive(false);
}

}  // namespace

void BuyCharacterEnable::OpenBuyDialog(int id) {
  // An id that is not for sale leaves the dialog closed and the stored id and price unchanged.
  if (!PurchaseOf(id)) return;
  m_id = id;
  m_Coins = kCharacterPrice;
  if (LBL != nullptr) LBL->text = PriceLabel(m_Coins);
  gameObject().SetActive(true);
}

void BuyCharacterEnable::Click_BuyFormCoins() {
  // Passes on the price that OpenBuyDialog put on the label, so the player is asked for the amount
  // shown.
  if (UIManager* menu = UIManager::Instance()) menu->SpendCoinsForCharacters_Click(m_id, m_Coins);
  gameObject().SetActive(false);
}

void BuyCharacterEnable::Click_BuyFormDrawPoints() {
  if (UIManager* menu = UIManager::Instance()) menu->BurnVexaPointsForCharacters_Click(m_id);
  gameObject().SetActive(false);
}

void BuyCharacterEnable::Click_BuyFormScratchCard() {
  PayByScratchCard(*this, m_id, PinPanel, PinBtn, &UIManager::PayCharacterFormScratchCard);
}

void BuyAbilitiesEnable::OpenBuyDialog(int id) {
  m_id = id;
  const std::optional<Ability> ability = AbilityOf(id);
  if (!ability) return;
  const std::optional<int> price = NextLevelPrice(*ability);
  if (!price) return;
  if (LBL != nullptr) LBL->text = PriceLabel(*price);
  gameObject().SetActive(true);
}

void BuyAbilitiesEnable::Click_BuyFormCoins() {
  // Unlike the character dialog, no price is passed here, just the ability id.
  if (UIManager* menu = UIManager::Instance()) menu->SpendCoinsForAbilities_Click(m_id);
  gameObject().SetActive(false);
}

void BuyAbilitiesEnable::Click_BuyFormDrawPoints() {
  if (UIManager* menu = UIManager::Instance()) menu->BurnVexaPointsForAbilities_Click(m_id);
  gameObject().SetActive(false);
}

void BuyAbilitiesEnable::Click_BuyFormScratchCard() {
  PayByScratchCard(*this, m_id, PinPanel, PinBtn, &UIManager::PayAbilitiesFormScratchCard);
}

void AbilitiesEnable::OnEnable() { Refresh(); }

void AbilitiesEnable::Refresh() {
  for (int id = 0; id < kAbilityCount; ++id) {
    const int level = LevelOf(static_cast<Ability>(id));
    if (Image* bar = ImageAry[static_cast<size_t>(id)]) bar->fillAmount = LevelBarFill(level);
    // An upgrade button is pressable at any level other than kMaxAbilityLevel, and is switched
    // back on if the level is lower at a later refresh.
    if (Button* upgrade = BtnAry[static_cast<size_t>(id)]) upgrade->interactable = level != kMaxAbilityLevel;
  }
  if (TextAry[4] != nullptr) TextAry[4]->text = std::to_string(ScoreManager::RemainingCoinCount());
  if (TextAry[5] != nullptr) TextAry[5]->text = std::to_string(ScoreManager::RemainingDiamonds());
}

}  // namespace brisko
