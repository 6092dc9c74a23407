#pragma once

#include <optional>

#include "game/common/state/PrefKeys.h"
#include "game/menu/shop/ShopOutcome.h"

namespace brisko {

class PreferenceStore;

// The characters that are bought: each name is its purchase key in the
// preference store (prefs::kCharacterBought is indexed by it).
enum class Ch_ID : int { KOR = 0, SEL = 1, ROB = 2, SWG = 3 };

inline constexpr int kCharacterPrice = 10000;
inline constexpr int kLastPlayableCharacter = 5;

// The purchase dialog's ids: 0 and 1 unlock characters 2 and 3; 2 and 3
// only write their key (no character is played by them).
struct CharacterPurchase {
  Ch_ID key;
  std::optional<int> unlocks;  // the character id it lets the player run as
};
[[nodiscard]] std::optional<CharacterPurchase> PurchaseOf(int purchaseId);

// The purchase id that unlocks a character, for the characters that must
// be bought (2 and 3).
[[nodiscard]] std::optional<int> PurchaseIdFor(int characterId);

// Whether a character may be played: bought, or one of the free ones.
[[nodiscard]] bool CharacterPlayable(const PreferenceStore& store, int characterId);

// Coins for a character: with fewer than `coinCount` coins nothing is taken;
// otherwise, for purchase ids 0 to 3, writes the id's key := 1 at once and
// takes the coins from the bank (saved with the settings).
ShopOutcome BuyCharacter(PreferenceStore& store, int purchaseId, int coinCount);

}  // namespace brisko
