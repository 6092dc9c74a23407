/*
 * Sells characters by purchase id and tells which ones may be played. BuyCharacter goes from the
 * id to a key and sets it. CharacterPlayable goes back from the character to the id and reads the
 * same key.
 */
#include "game/menu/shop/CharacterPurchases.h"

#include <array>

#include "engine/prefs/PreferenceStore.h"
#include "game/common/state/ScoreManager.h"

namespace brisko {

namespace {

// The position is the purchase id and need not equal the key's number: id 2 writes SWG, which is
// 3.
constexpr std::array<CharacterPurchase, 4> kPurchases{{
    {Ch_ID::KOR, 2},
    {Ch_ID::SEL, 3},
    {Ch_ID::SWG, std::nullopt},
    {Ch_ID::ROB, std::nullopt},
}};

IntPref KeyOf(Ch_ID id) { return prefs::kCharacterBought[static_cast<size_t>(id)]; }

}  // namespace

std::optional<CharacterPurchase> PurchaseOf(int purchaseId) {
  if (purchaseId < 0 || purchaseId >= static_cast<int>(kPurchases.size())) return std::nullopt;
  return kPurchases[static_cast<size_t>(purchaseId)];
}

std::optional<int> PurchaseIdFor(int characterId) {
  for (size_t id = 0; id < kPurchases.size(); ++id) {
    // An empty unlocks equals no character id, so ids 2 and 3 are never returned.
    if (kPurchases[id].unlocks == characterId) return static_cast<int>(id);
  }
  return std::nullopt;
}

bool CharacterPlayable(const PreferenceStore& store, int characterId) {
  if (characterId < 0 || characterId > kLastPlayableCharacter) return false;
  const std::optional<int> purchase = PurchaseIdFor(characterId);
  return !purchase || GetPref(store, KeyOf(kPurchases[static_cast<size_t>(*purchase)].key)) != 0;
}

ShopOutcome BuyCharacter(PreferenceStore& store, int purchaseId, int coinCount) {
  // Coins are checked first, so an unknown id with too few coins gives kTooFewCoins.
  if (ScoreManager::RemainingCoinCount() < coinCount) return ShopOutcome::kTooFewCoins;
  const std::optional<CharacterPurchase> purchase = PurchaseOf(purchaseId);
  if (!purchase) return ShopOutcome::kRefused;
  SetPref(store, KeyOf(purchase->key), 1);
  ScoreManager::SetRemainingCoinCount(ScoreManager::RemainingCoinCount() - coinCount);
  return ShopOutcome::kBought;
}

}  // namespace brisko
