/*
 * Copies state between ScoreManager's static fields and the preference store, one key at a time.
 * LoadGameState also resets the values that belong to a single run. The two saves share the
 * helpers for language, sound switches and coin-count hash, but only SaveSettingsAndBank writes
 * the balances and levels themselves.
 */
#include "game/common/state/GameStateStorage.h"

#include "game/common/state/PrefKeys.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/ScoreManager.h"

namespace brisko {
namespace {

// Only an exact 1 is true; a stored 0 or 2 reads as false.
bool IsOne(const PreferenceStore& store, IntPref pref) { return GetPref(store, pref) == 1; }

void SaveLanguageAndSound(PreferenceStore& store) {
  SetPref(store, prefs::kLanguage, ScoreManager::LanID);
  SetPref(store, prefs::kSfxOff, ScoreManager::SFX_OFF ? 1 : 0);
  SetPref(store, prefs::kMusicOff, ScoreManager::MUSIC_OFF ? 1 : 0);
}

// Hashes the bank held in memory, not the stored one. SaveAtRunEnd does not write the bank, so the
// hash matches the stored value only if the bank was stored before, as KeepRunEarnings does.
void SaveCoinCountHash(const GameSettings& settings, PreferenceStore& store) {
  SetPref(store, prefs::kCoinCountHash, CoinCountHash(settings, ScoreManager::RemainingCoinCount()));
}

}  // namespace

void LoadGameState(const PreferenceStore& store) {
  ScoreManager::SetRemainingCoinCount(GetPref(store, prefs::kCoinBank));
  ScoreManager::SetRemainingDiamonds(GetPref(store, prefs::kDiamondBank));
  ScoreManager::SetCoinCount(0);
  ScoreManager::SetDistance(0);
  // Counts from 1 because the price is 1000 times this number; 0 would make the first revive free.
  ScoreManager::SetCoinReviveCount(1);
  ScoreManager::SetMultiplyVal(GetPref(store, prefs::kMultiplyLevel));
  ScoreManager::SetShieldVal(GetPref(store, prefs::kShieldLevel));
  ScoreManager::SetMagnetVal(GetPref(store, prefs::kMagnetLevel));
  ScoreManager::SetBoostVal(GetPref(store, prefs::kBoostLevel));
  ScoreManager::LanID = GetPref(store, prefs::kLanguage);
  ScoreManager::CharacterID = GetPref(store, prefs::kCharacter);
  ScoreManager::SFX_OFF = IsOne(store, prefs::kSfxOff);
  ScoreManager::MUSIC_OFF = IsOne(store, prefs::kMusicOff);
  ScoreManager::SetHighScore(GetPref(store, prefs::kHighScore));
  ScoreManager::SetHighScoreAR(GetPref(store, prefs::kHighScoreAR));
  // The field starts the program as 0, so -1 has to be set here to mean no challenge.
  ScoreManager::DailyChallengeID = -1;
  ScoreManager::DailyChallengeAmount = 0;
  ScoreManager::tuteOn = false;
  ScoreManager::isPrepaid = IsOne(store, prefs::kPrepaid);
  ScoreManager::isPostpaid = IsOne(store, prefs::kPostpaid);
  ScoreManager::SetDrawPointReviveCount(GetPref(store, prefs::kDrawPointRevives));
  ScoreManager::SetDataPackReviveCount(GetPref(store, prefs::kDataPackRevives));
  ScoreManager::SetScractchCardReviveCount(GetPref(store, prefs::kScratchCardRevives));
}

// Best scores and revive counts are loaded above but not written here, so code that changes them
// has to store them itself.
void SaveSettingsAndBank(const GameSettings& settings, PreferenceStore& store) {
  SetPref(store, prefs::kCoinBank, ScoreManager::RemainingCoinCount());
  SetPref(store, prefs::kDiamondBank, ScoreManager::RemainingDiamonds());
  SetPref(store, prefs::kMultiplyLevel, ScoreManager::MultiplyVal());
  SetPref(store, prefs::kShieldLevel, ScoreManager::ShieldVal());
  SetPref(store, prefs::kMagnetLevel, ScoreManager::MagnetVal());
  SetPref(store, prefs::kBoostLevel, ScoreManager::BoostVal());
  SetPref(store, prefs::kCharacter, ScoreManager::CharacterID);
  SaveLanguageAndSound(store);
  SaveCoinCountHash(settings, store);
}

void SaveAtRunEnd(const GameSettings& settings, PreferenceStore& store) {
  SaveLanguageAndSound(store);
  SaveCoinCountHash(settings, store);
}

}  // namespace brisko
