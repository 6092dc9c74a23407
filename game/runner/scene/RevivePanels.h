#pragma once

namespace brisko {

class GameObject;
class InputManager;
class Label;
class Transform;
class UiKit;

// The revive offer's controls, added to the game-over panels, and its
// dialogs over them.

// On the plain game-over panel: the next coin revive's price and the four
// means (coins, a Vexa Tolvi draw number, a data pack, a scratch card).
struct ReviveMeansParts {
  Label* coinPrice = nullptr;
  GameObject* dataPackButton = nullptr;
  GameObject* scratchCardButton = nullptr;
};
ReviveMeansParts AddReviveMeans(UiKit& kit, GameObject& gameOverPanel, InputManager& input);

// On the stored-lives panel: spend one of the lives bought earlier.
void AddStoredLifeButton(UiKit& kit, GameObject& revivePanel, InputManager& input);

struct RevivePaymentParts {
  GameObject* drawPointDialog = nullptr;
  GameObject* packDialog = nullptr;
  GameObject* pinDialog = nullptr;
  // The message naming the lives just bought, on the panel that revives with one.
  Label* purchaseMessage = nullptr;
  // The notice over the track after a purchase (ReviveLBL).
  GameObject* notice = nullptr;
};
// The three payment dialogs (confirm a draw number; choose one of six data
// packs; type a scratch card's PIN), the purchase panel and the notice.
RevivePaymentParts AddRevivePayments(UiKit& kit, Transform& canvas, InputManager& input);

}  // namespace brisko
