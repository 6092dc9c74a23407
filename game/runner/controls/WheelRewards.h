#pragma once

#include <optional>

#include "game/common/texts/TextKey.h"

namespace brisko {

// The reward codes a spin wheel hands to the screen that shows its gift
// (ScoreManager::TempInt): 0 a data pack from the service, 1-4 coins, 5
// magnet, 6 shield, 7 speed boost.
namespace wheel_rewards {

inline constexpr int kData = 0;
inline constexpr int kMagnet = 5;
inline constexpr int kShield = 6;
inline constexpr int kBoost = 7;
inline constexpr int kCodes = 8;

// Coins a code adds to the run (0 for the others).
[[nodiscard]] constexpr int CoinsOf(int code) {
  switch (code) {
    case 1: return 1000;
    case 2: return 500;
    case 3: return 300;
    case 4: return 100;
    default: return 0;
  }
}

[[nodiscard]] constexpr bool IsPowerUp(int code) { return code >= kMagnet && code <= kBoost; }

// The text of a code drawn on the phone; a data pack's is the size granted.
[[nodiscard]] constexpr std::optional<TextKey> TextOf(int code) {
  switch (code) {
    case 1: return TextKey::kGift1000Coins;
    case 2: return TextKey::kGift500Coins;
    case 3: return TextKey::kGift300Coins;
    case 4: return TextKey::kGift100Coins;
    case kMagnet: return TextKey::kGiftMagnet;
    case kShield: return TextKey::kGiftShield;
    case kBoost: return TextKey::kGiftSpeedRun;
    default: return std::nullopt;
  }
}

}  // namespace wheel_rewards
}  // namespace brisko
