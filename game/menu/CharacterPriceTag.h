#pragma once

#include "engine/core/Component.h"

namespace brisko {

class GameObject;
class Label;

// On the character panel: while the character on show must still be bought,
// shows its price tag, so the carousel tells a free runner from one for sale.
class CharacterPriceTag : public Component {
 public:
  GameObject* tag = nullptr;
  Label* price = nullptr;

  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace brisko
