/*
 * Makes the shared materials in one place. Each call creates a new set, so scenes share materials
 * only by passing one result around.
 */
#include "game/common/kit/GameLooks.h"

#include "engine/render/Material.h"

namespace brisko {

GameLooks GameLooks::Make() {
  const auto make = [](const char* name, Color colour, ShaderKind shader = ShaderKind::kLit) {
    return std::make_shared<Material>(name, shader, colour);
  };
  GameLooks looks;
  looks.coin = make("Coin", {1, 0.84f, 0.1f, 1});
  looks.magnet = make("MagnetPickup", {0.9f, 0.2f, 0.2f, 1});
  looks.shieldPickup = make("ShieldPickup", {0.2f, 0.6f, 1, 1});
  looks.boost = make("BoostPickup", {0.3f, 1, 0.3f, 1});
  looks.cashMachine = make("CashMachine", {0.2f, 0.5f, 0.25f, 1});
  // Additive, so effects brighten what is behind them; the others take the lit default.
  looks.effects = make("Effects", kWhite, ShaderKind::kAdditive);
  return looks;
}

}  // namespace brisko
