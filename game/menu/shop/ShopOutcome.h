#pragma once

#include <string>

namespace brisko {

// What a purchase in the shop came to.
enum class ShopOutcome {
  kBought,
  kTooFewCoins,  // nothing taken; the shop shows its message
  kRefused,      // an id out of range or a level at its limit: nothing happens
};

// A price as its labels show it: the number, beside the coin's picture.
[[nodiscard]] inline std::string PriceLabel(int coins) { return std::to_string(coins); }

}  // namespace brisko
