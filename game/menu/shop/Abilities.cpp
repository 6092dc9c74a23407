/*
 * Prices and sells ability levels against the coin bank, and changes diamonds into coins. Levels
 * and balances stay in ScoreManager and nothing is cached here, so a price follows from the level
 * stored at that moment. A raw id goes through AbilityOf, which turns away ids the switches have
 * no case for.
 */
#include "game/menu/shop/Abilities.h"

#include <algorithm>

#include "game/common/state/ScoreManager.h"

namespace brisko {

namespace {

constexpr int kMultiplierStep = 5000;
constexpr int kOtherStep = 1000;

void SetLevel(Ability ability, int level) {
  switch (ability) {
    case Ability::kMultiplier: ScoreManager::SetMultiplyVal(level); break;
    case Ability::kShield: ScoreManager::SetShieldVal(level); break;
    case Ability::kMagnet: ScoreManager::SetMagnetVal(level); break;
    case Ability::kBoost: ScoreManager::SetBoostVal(level); break;
  }
}

}  // namespace

std::optional<Ability> AbilityOf(int abilityId) {
  if (abilityId < 0 || abilityId >= kAbilityCount) return std::nullopt;
  return static_cast<Ability>(abilityId);
}

int LevelOf(Ability ability) {
  switch (ability) {
    case Ability::kMultiplier: return ScoreManager::MultiplyVal();
    case Ability::kShield: return ScoreManager::ShieldVal();
    case Ability::kMagnet: return ScoreManager::MagnetVal();
    case Ability::kBoost: return ScoreManager::BoostVal();
  }
  return 0;
}

std::optional<int> NextLevelPrice(Ability ability) {
  const int level = LevelOf(ability);
  if (level > kMaxAbilityLevel - 1) return std::nullopt;
  const int step = ability == Ability::kMultiplier ? kMultiplierStep : kOtherStep;
  // A multiplier at level 3 costs 3 * 5000 = 15000 and a shield at level 3 costs 3000; at level 0
  // the step is free.
  return std::max(level, 0) * step;
}

float LevelBarFill(int level) { return static_cast<float>(level) * 0.2f; }

ShopOutcome UpgradeAbility(Ability ability) {
  const std::optional<int> price = NextLevelPrice(ability);
  // The limit is tested before the bank, so an ability at level 5 is refused even when coins are
  // short too.
  if (!price) return ShopOutcome::kRefused;
  const int coins = ScoreManager::RemainingCoinCount();
  if (coins < *price) return ShopOutcome::kTooFewCoins;
  ScoreManager::SetRemainingCoinCount(coins - *price);
  SetLevel(ability, LevelOf(ability) + 1);
  return ShopOutcome::kBought;
}

bool ConvertDiamond() {
  const int diamonds = ScoreManager::RemainingDiamonds();
  if (diamonds <= 0) return false;
  ScoreManager::SetRemainingDiamonds(diamonds - 1);
  ScoreManager::SetRemainingCoinCount(ScoreManager::RemainingCoinCount() + kCoinsPerDiamond);
  return true;
}

}  // namespace brisko
