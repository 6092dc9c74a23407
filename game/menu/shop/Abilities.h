#pragma once

#include <optional>

#include "game/menu/shop/ShopOutcome.h"

namespace brisko {

// The four abilities the runner uses, by ability id; their levels are
// ScoreManager's MultiplyVal, ShieldVal, MagnetVal and BoostVal.
enum class Ability : int { kMultiplier = 0, kShield = 1, kMagnet = 2, kBoost = 3 };
inline constexpr int kAbilityCount = 4;
inline constexpr int kMaxAbilityLevel = 5;
inline constexpr int kCoinsPerDiamond = 10;

[[nodiscard]] std::optional<Ability> AbilityOf(int abilityId);
[[nodiscard]] int LevelOf(Ability ability);

// The coins the next level costs: 5000 x level for the multiplier, 1000 x
// level for the others; none once the level is above 4. A level below 0
// (a stored value the runner has not reset yet) costs nothing rather than
// paying coins out.
[[nodiscard]] std::optional<int> NextLevelPrice(Ability ability);

// How much of its bar a level fills: 0.2 a level.
[[nodiscard]] float LevelBarFill(int level);

// Buys the next level: refused at the limit, nothing taken with too few
// coins, else the price taken and the level raised by one.
ShopOutcome UpgradeAbility(Ability ability);

// One diamond into 10 coins, while there is a diamond; false otherwise.
bool ConvertDiamond();

}  // namespace brisko
