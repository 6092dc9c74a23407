#pragma once

#include <memory>

namespace brisko {

class Material;

// Materials every game scene shares: the coin, the four power-up pickups,
// the additive effects colour. (Shadows are ShadowBlob components.)
struct GameLooks {
  std::shared_ptr<Material> coin, magnet, shieldPickup, boost, cashMachine, effects;

  [[nodiscard]] static GameLooks Make();
};

}  // namespace brisko
