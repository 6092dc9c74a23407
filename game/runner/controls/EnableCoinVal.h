#pragma once

#include "engine/core/Component.h"

namespace brisko {

class Label;

// The game-over panel's coin price: each time it is shown, the price of the
// next coin revive (1000 x CoinReviveCount), shown beside the coin's picture.
class EnableCoinVal : public Component {
 public:
  Label* text = nullptr;

  void OnEnable() override;
};

}  // namespace brisko
