/*
 * Moves a run's coins into the bank and its score into the best score, in memory and in the store,
 * and resets the run counters. StartFreshRun clears the coins and distance, so earnings must be
 * kept before it is called.
 */
#include "game/common/state/RunEarnings.h"

#include "game/common/state/PrefKeys.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/ScoreManager.h"

namespace brisko {

KeptRun KeepRunEarnings(const GameSettings* settings, PreferenceStore& store) {
  KeptRun kept;
  kept.coins = ScoreManager::CoinCount();
  kept.bankBefore = ScoreManager::RemainingCoinCount();
  kept.distance = ScoreManager::Distance();
  kept.bestBefore = ScoreManager::HighScore();

  // With 120 banked and 30 collected, 150 is stored.
  const int bank = kept.bankBefore + kept.coins;
  ScoreManager::SetRemainingCoinCount(bank);
  ScoreManager::SetCoinCount(0);
  SetPref(store, prefs::kCoinBank, bank);
  if (settings != nullptr) SetPref(store, prefs::kCoinCountHash, CoinCountHash(*settings, bank));

  // Equalling the best is not a new best, so a repeated call reports false.
  kept.newBest = kept.distance > kept.bestBefore;
  if (kept.newBest) {
    ScoreManager::SetHighScore(kept.distance);
    SetPref(store, prefs::kHighScore, kept.distance);
  }
  return kept;
}

void StartFreshRun() {
  ScoreManager::SetDistance(0);
  ScoreManager::SetCoinCount(0);
  ScoreManager::SetCoinReviveCount(1);
}

}  // namespace brisko
