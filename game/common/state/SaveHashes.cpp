/*
 * Builds MD5 texts over saved values placed between the settings' prefix and suffix. CoinCountHash
 * is given its value by the caller, while SavedValuesHash reads the store.
 */
#include "game/common/state/SaveHashes.h"

#include <array>

#include "engine/crypto/Digest.h"
#include "game/common/state/PrefKeys.h"

namespace brisko {
namespace {

std::string HashOf(const GameSettings& settings, std::string_view values) {
  std::string text;
  text.reserve(settings.SaveHashPrefix.size() + values.size() + settings.SaveHashSuffix.size());
  text.append(settings.SaveHashPrefix).append(values).append(settings.SaveHashSuffix);
  return Md5Hex(text);
}

}  // namespace

std::string CoinCountHash(const GameSettings& settings, int coinBank) {
  return HashOf(settings, std::to_string(coinBank));
}

std::string SavedValuesHash(const GameSettings& settings, const PreferenceStore& store) {
  // The order is part of the hash; moving or adding a key changes the result.
  static constexpr std::array kCovered = {prefs::kCoinBank,        prefs::kMultiplyLevel,     prefs::kShieldLevel,
                                          prefs::kMagnetLevel,     prefs::kBoostLevel,        prefs::kDrawPointRevives,
                                          prefs::kDataPackRevives, prefs::kScratchCardRevives};
  std::string values;
  // The numbers are joined without separators: an empty store gives "01111000", from bank 0, four
  // levels of 1 and three revive counts of 0.
  for (const IntPref& pref : kCovered) values += std::to_string(GetPref(store, pref));
  return HashOf(settings, values);
}

// Covers what is stored at this moment, so changed balances must be written first.
void StoreSavedValuesHash(const GameSettings& settings, PreferenceStore& store) {
  SetPref(store, prefs::kSavedValuesHash, SavedValuesHash(settings, store));
}

}  // namespace brisko
