#pragma once

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/settings/GameSettings.h"

namespace brisko {

// MD5 text forms of SaveHashPrefix + values + SaveHashSuffix, stored beside
// the values they cover.

// The coin-count hash ("A_V"): the decimal text of the coin bank.
[[nodiscard]] std::string CoinCountHash(const GameSettings& settings, int coinBank);

// The saved-values hash ("M_H"): "R_C", "M_V", "S_V", "Mg_V", "B_V", "DPR",
// "DR", "SCR" as stored now (absent keys read as their defaults), in order.
[[nodiscard]] std::string SavedValuesHash(const GameSettings& settings, const PreferenceStore& store);

// Writes the saved-values hash under "M_H", as the app goes to the background.
void StoreSavedValuesHash(const GameSettings& settings, PreferenceStore& store);

}  // namespace brisko
