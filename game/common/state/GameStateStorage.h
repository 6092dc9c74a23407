#pragma once

#include "engine/prefs/PreferenceStore.h"
#include "engine/settings/GameSettings.h"

namespace brisko {

// Moving ScoreManager to and from the preference store.

// Fills ScoreManager as the main menu does when it is created: balances,
// levels, choices and revives from the store, run counters reset, no daily
// challenge. Switches are on unless a 1 is stored.
void LoadGameState(const PreferenceStore& store);

// The main menu's save: balances, levels, language, character and sound
// switches, then the coin-count hash of the bank.
void SaveSettingsAndBank(const GameSettings& settings, PreferenceStore& store);

// The runner's save at the end of a run: language, sound switches and the
// coin-count hash of the bank.
void SaveAtRunEnd(const GameSettings& settings, PreferenceStore& store);

}  // namespace brisko
