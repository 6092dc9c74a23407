#pragma once

#include <memory>

namespace brisko {

class Material;

// Materials every game scene shares: the coin, the four power-up pickups,
// the additive effects colour and the ground shadow.
struct GameLooks {
  std::shared_ptr<Material> coin, magnet, shieldPickup, boost, cashMachine, effects, shadow;

  [[nodiscard]] static GameLooks Make();
};

}  // namespace brisko
