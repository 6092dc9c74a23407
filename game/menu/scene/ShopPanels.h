#pragma once

#include <array>

namespace brisko {

class AbilitiesEnable;
class BuyAbilitiesEnable;
class BuyCharacterEnable;
class Button;
class GameObject;
class Image;
class Label;
class Transform;
class UIManager;
class UiKit;

// The shop's panels and dialogs: the ability panel with its level bars,
// the two purchase dialogs, the scratch-card PIN panel they share, the two
// messages for too few coins, and what follows a character's purchase (the
// share dialog and the unlock picture screen).

struct ShopParts {
  AbilitiesEnable* abilities = nullptr;
  std::array<Image*, 4> bars{};
  Label* coins = nullptr;
  Label* diamonds = nullptr;
  BuyCharacterEnable* buyCharacter = nullptr;
  BuyAbilitiesEnable* buyAbility = nullptr;
  GameObject* abilityMessage = nullptr;
  Label* abilityMessageText = nullptr;
  GameObject* characterMessage = nullptr;
  Label* characterMessageText = nullptr;
  GameObject* shareDialog = nullptr;
  GameObject* imageScreen = nullptr;
  Image* imagePicture = nullptr;
};

// Back to front, over `blackPanel` (the dialogs' backdrop).
ShopParts AddShopPanels(UiKit& kit, Transform& canvas, GameObject& blackPanel, UIManager& menu);

}  // namespace brisko
