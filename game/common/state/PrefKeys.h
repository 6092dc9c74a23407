#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"
#include "protocol/TokenLayout.h"

namespace brisko {

// A preference-store key with the kind of value it holds and what it reads
// as when absent. Booleans are stored as the integers 0 and 1.
struct IntPref {
  std::string_view key;
  int defaultValue;
};
struct TextPref {
  std::string_view key;
  std::string_view defaultValue;
};

[[nodiscard]] inline int GetPref(const PreferenceStore& store, IntPref pref) {
  return store.GetInt(pref.key, pref.defaultValue);
}
[[nodiscard]] inline std::string GetPref(const PreferenceStore& store, TextPref pref) {
  return store.GetString(pref.key, pref.defaultValue);
}
inline void SetPref(PreferenceStore& store, IntPref pref, int value) { store.SetInt(pref.key, value); }
inline void SetPref(PreferenceStore& store, TextPref pref, std::string_view value) { store.SetString(pref.key, value); }

// Every key the game keeps in the preference store.
namespace prefs {

// Balances, levels and choices (ScoreManager).
inline constexpr IntPref kCoinBank{"R_C", 0};
inline constexpr IntPref kDiamondBank{"D_M_D", 0};
inline constexpr IntPref kMultiplyLevel{"M_V", 1};
inline constexpr IntPref kShieldLevel{"S_V", 1};
inline constexpr IntPref kMagnetLevel{"Mg_V", 1};
inline constexpr IntPref kBoostLevel{"B_V", 1};
inline constexpr IntPref kLanguage{"L_V", 1};
inline constexpr IntPref kCharacter{"C_V", 0};
inline constexpr IntPref kSfxOff{"SF_V", 0};    // 1 = sound effects off
inline constexpr IntPref kMusicOff{"MU_V", 0};  // 1 = music off
inline constexpr IntPref kHighScore{"HS_V", 0};
inline constexpr IntPref kHighScoreAR{"HS_VAR", 0};
inline constexpr IntPref kPrepaid{"Pre", 0};    // 1 = prepaid subscriber
inline constexpr IntPref kPostpaid{"Post", 0};  // 1 = postpaid subscriber

// Paid revives left, and how many the last purchase of each kind granted.
inline constexpr IntPref kDrawPointRevives{"DPR", 0};
inline constexpr IntPref kDataPackRevives{"DR", 0};
inline constexpr IntPref kScratchCardRevives{"SCR", 0};
inline constexpr IntPref kDrawPointRevivesGranted{"MDPR", 0};
inline constexpr IntPref kDataPackRevivesGranted{"MDR", 0};
inline constexpr IntPref kScratchCardRevivesGranted{"MSCR", 0};

// Hashes written beside the balances; the game never reads them back.
inline constexpr TextPref kCoinCountHash{"A_V", ""};
inline constexpr TextPref kSavedValuesHash{"M_H", ""};

// The account.
inline constexpr TextPref kNickName{"mNickName", ""};
inline constexpr TextPref kMobileNumber{"mMobileNumber", ""};
// The access token in three pieces (protocol/TokenLayout.h).
inline constexpr TextPref kTokenPiece1{"key1", ""};
inline constexpr TextPref kTokenPiece2{"key2", kTokenFiller};
inline constexpr TextPref kTokenPiece3{"key3", ""};
// 1 once a login has completed.
inline constexpr IntPref kFirstLogin{"FirstLogin", -1};
inline constexpr IntPref kFirstLoginX{"FirstLoginX", -1};
inline constexpr IntPref kFirstLoginXX{"FirstLoginXX", -1};
// 1 while the menu has still to tell the player the service logged them out.
inline constexpr IntPref kLoggedOutNotice{"LoggedOut", 0};

// 0 once the first launch was reported; absent on a first launch.
inline constexpr IntPref kFirstLaunch{"First_launch", 1};

// "true" or "false": whether the AR game shows its instructions. The menu
// treats an absent key as "true" and tests for it with HasKey.
inline constexpr TextPref kTutorialAR{"tutorial_ar", "true"};
// What the runner pause panel's sound switches last did: 1 = switched that
// sound off. Written only; what is heard follows SF_V and MU_V.
inline constexpr IntPref kPauseMusicOff{"M", 1};
inline constexpr IntPref kPauseSfxOff{"S", 1};
// The runner's four help flags, always written together: 0 = help on.
inline constexpr std::array<IntPref, 4> kHelpFlags{{{"0", 0}, {"1", 0}, {"2", 0}, {"3", 0}}};
// 1 = that character was bought; indexed by UIManager::Ch_ID (KOR, SEL, ROB, SWG).
inline constexpr std::array<IntPref, 4> kCharacterBought{{{"KOR", 0}, {"SEL", 0}, {"ROB", 0}, {"SWG", 0}}};

}  // namespace prefs
}  // namespace brisko
