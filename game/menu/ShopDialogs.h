#pragma once

#include <array>

#include "engine/core/Component.h"

namespace brisko {

class Button;
class GameObject;
class Image;
class Label;

// The components on the shop's dialogs. Each payment button hands its
// purchase to UIManager; the scratch-card button opens the PIN panel with
// its confirm bound to this dialog's kind of purchase.

// On the character purchase dialog.
class BuyCharacterEnable : public Component {
 public:
  Label* LBL = nullptr;  // the price
  GameObject* PinPanel = nullptr;
  Button* PinBtn = nullptr;

  // For purchase ids 0 to 3: shows the dialog with the character's price.
  void OpenBuyDialog(int id);
  void Click_BuyFormCoins();
  void Click_BuyFormDrawPoints();
  void Click_BuyFormScratchCard();

  [[nodiscard]] int purchaseId() const { return m_id; }

 private:
  int m_id = 0;
  int m_Coins = 0;
};

// On the ability purchase dialog.
class BuyAbilitiesEnable : public Component {
 public:
  Label* LBL = nullptr;  // the next level's price
  GameObject* PinPanel = nullptr;
  Button* PinBtn = nullptr;

  // Shows the dialog with the next level's price, unless the ability is
  // at its last level.
  void OpenBuyDialog(int id);
  void Click_BuyFormCoins();
  void Click_BuyFormDrawPoints();
  void Click_BuyFormScratchCard();

  [[nodiscard]] int abilityId() const { return m_id; }

 private:
  int m_id = 0;
};

// On the ability panel: each time it is shown (and after each purchase
// while it is), the four level bars, the upgrade buttons (off at the last
// level) and the balances.
class AbilitiesEnable : public Component {
 public:
  std::array<Image*, 4> ImageAry{};  // level bars, by ability id
  std::array<Button*, 4> BtnAry{};   // upgrade buttons, by ability id
  // Texts: 4 the coin balance, 5 the diamond balance (0 to 3 unused).
  std::array<Label*, 6> TextAry{};

  void OnEnable() override;
  void Refresh();
};

}  // namespace brisko
