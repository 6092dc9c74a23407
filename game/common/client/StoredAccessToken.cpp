/*
 * Keeps the access token as three preference entries, split on storing and joined again on
 * reading. The pieces must be read back in the order they were written, key1 to key3, or the
 * joined token differs.
 */
#include "game/common/client/StoredAccessToken.h"

#include "game/common/state/PrefKeys.h"
#include "protocol/TokenLayout.h"

namespace brisko {

void StoreAccessToken(PreferenceStore& store, std::string_view token) {
  const StoredToken pieces = SplitToken(token);
  SetPref(store, prefs::kTokenPiece1, pieces.key1);
  SetPref(store, prefs::kTokenPiece2, pieces.key2);
  SetPref(store, prefs::kTokenPiece3, pieces.key3);
}

std::string RebuildAccessToken(const PreferenceStore& store) {
  return JoinToken(
      {GetPref(store, prefs::kTokenPiece1), GetPref(store, prefs::kTokenPiece2), GetPref(store, prefs::kTokenPiece3)});
}

}  // namespace brisko
