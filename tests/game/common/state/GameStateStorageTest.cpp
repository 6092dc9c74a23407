/*
 * Moves game state between ScoreManager's static fields and a local PreferenceStore, and checks
 * what each load, save and hash leaves behind. The statics outlive a test, so the load and save
 * tests first overwrite them or load from an empty store to reach a known start. A round trip
 * saves, overwrites the statics and loads again, which leaves the store as the one source of the
 * expected values. The hash tests compare fixed digests, which depend on the prefix and suffix
 * from HashSettings.
 */
#include <gtest/gtest.h>

#include "game/common/state/GameStateStorage.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/ScoreManager.h"

namespace brisko {
namespace {

// Texts of the lengths the build uses; the digests below were computed
// with another MD5 implementation.
GameSettings HashSettings() {
  GameSettings settings;
  // Changing a character here or in the suffix changes every digest expected below.
  settings.SaveHashPrefix = "test.prefix.with.34.characters.abc";
  settings.SaveHashSuffix = "test_suffix-with-31-characters_";
  return settings;
}

// Values no load would produce, so a field the load forgets shows up.
void Scribble() {
  // Call this before LoadGameState, never between setting up values and saving them. Each value
  // differs from the first-launch default, such as 9 for a level that starts at 1 or -5 for a bank
  // that starts at 0.
  ScoreManager::SetRemainingCoinCount(-5);
  ScoreManager::SetRemainingDiamonds(-5);
  ScoreManager::SetCoinCount(77);
  ScoreManager::SetDistance(77);
  ScoreManager::SetCoinReviveCount(9);
  ScoreManager::SetMultiplyVal(9);
  ScoreManager::SetShieldVal(9);
  ScoreManager::SetMagnetVal(9);
  ScoreManager::SetBoostVal(9);
  ScoreManager::SetHighScore(-5);
  ScoreManager::SetHighScoreAR(-5);
  ScoreManager::SetDrawPointReviveCount(-5);
  ScoreManager::SetDataPackReviveCount(-5);
  ScoreManager::SetScractchCardReviveCount(-5);
  ScoreManager::LanID = 7;
  ScoreManager::CharacterID = 7;
  ScoreManager::SFX_OFF = ScoreManager::MUSIC_OFF = true;
  ScoreManager::DailyChallengeID = 3;
  ScoreManager::DailyChallengeAmount = 500;
  ScoreManager::tuteOn = true;
  ScoreManager::isPrepaid = ScoreManager::isPostpaid = true;
}

TEST(GameStateStorage, FirstLaunchLoadsTheDefaults) {
  PreferenceStore empty;
  Scribble();
  // No key is stored, so each field must be written with its default and not left as it was.
  LoadGameState(empty);

  EXPECT_EQ(ScoreManager::RemainingCoinCount(), 0);
  EXPECT_EQ(ScoreManager::RemainingDiamonds(), 0);
  EXPECT_EQ(ScoreManager::CoinCount(), 0);
  EXPECT_EQ(ScoreManager::Distance(), 0);
  EXPECT_EQ(ScoreManager::CoinReviveCount(), 1);
  EXPECT_EQ(ScoreManager::MultiplyVal(), 1);
  EXPECT_EQ(ScoreManager::ShieldVal(), 1);
  EXPECT_EQ(ScoreManager::MagnetVal(), 1);
  EXPECT_EQ(ScoreManager::BoostVal(), 1);
  EXPECT_EQ(ScoreManager::LanID, 1);
  EXPECT_EQ(ScoreManager::CharacterID, 0);
  EXPECT_FALSE(ScoreManager::SFX_OFF);
  EXPECT_FALSE(ScoreManager::MUSIC_OFF);
  EXPECT_EQ(ScoreManager::HighScore(), 0);
  EXPECT_EQ(ScoreManager::HighScoreAR(), 0);
  // -1 stands for no challenge, since 0 is not the default here; the scribbled 3 and 500 must both
  // be gone.
  EXPECT_EQ(ScoreManager::DailyChallengeID, -1);
  EXPECT_EQ(ScoreManager::DailyChallengeAmount, 0);
  EXPECT_FALSE(ScoreManager::tuteOn);
  EXPECT_FALSE(ScoreManager::isPrepaid);
  EXPECT_FALSE(ScoreManager::isPostpaid);
  EXPECT_EQ(ScoreManager::DrawPointReviveCount(), 0);
  EXPECT_EQ(ScoreManager::DataPackReviveCount(), 0);
  EXPECT_EQ(ScoreManager::ScractchCardReviveCount(), 0);
}

TEST(GameStateStorage, SwitchesAreSetOnlyByAStoredOne) {
  // 2 and -1 show that a switch is compared with 1 and not merely tested for being non-zero.
  // Scribble turns all four on, so the other values also prove that loading turns them off.
  for (int stored : {0, 1, 2, -1}) {
    SCOPED_TRACE(stored);
    PreferenceStore store;
    for (IntPref pref : {prefs::kSfxOff, prefs::kMusicOff, prefs::kPrepaid, prefs::kPostpaid}) {
      SetPref(store, pref, stored);
    }
    Scribble();
    LoadGameState(store);
    EXPECT_EQ(ScoreManager::SFX_OFF, stored == 1);
    EXPECT_EQ(ScoreManager::MUSIC_OFF, stored == 1);
    EXPECT_EQ(ScoreManager::isPrepaid, stored == 1);
    EXPECT_EQ(ScoreManager::isPostpaid, stored == 1);
  }
}

TEST(GameStateStorage, MenuSaveThenLoadKeepsTheState) {
  const GameSettings settings = HashSettings();
  PreferenceStore store;
  // Gives the fields this test doesn't set their defaults, whatever ran before.
  LoadGameState(store);
  ScoreManager::SetRemainingCoinCount(2500);
  ScoreManager::SetRemainingDiamonds(40);
  ScoreManager::SetMultiplyVal(3);
  // Zero differs from the default level of 1, so a stored zero mistaken for a missing key would
  // come back as 1.
  ScoreManager::SetShieldVal(0);
  ScoreManager::SetMagnetVal(5);
  ScoreManager::SetBoostVal(2);
  ScoreManager::LanID = 2;
  ScoreManager::CharacterID = 3;
  // The two switches get opposite values, so swapped keys would show.
  ScoreManager::SFX_OFF = true;
  ScoreManager::MUSIC_OFF = false;
  SaveSettingsAndBank(settings, store);

  EXPECT_EQ(GetPref(store, prefs::kCoinCountHash), "71e4ba2ca4b823d8b9d654a546a3ec84");
  EXPECT_EQ(GetPref(store, prefs::kSfxOff), 1);
  EXPECT_EQ(GetPref(store, prefs::kMusicOff), 0);
  // Only the menu's keys: best scores and revives have their own writers.
  EXPECT_FALSE(store.HasKey(prefs::kHighScore.key));
  EXPECT_FALSE(store.HasKey(prefs::kDrawPointRevives.key));

  // Wipes the values just saved, or the checks below would pass without anything being loaded.
  Scribble();
  LoadGameState(store);
  EXPECT_EQ(ScoreManager::RemainingCoinCount(), 2500);
  EXPECT_EQ(ScoreManager::RemainingDiamonds(), 40);
  EXPECT_EQ(ScoreManager::MultiplyVal(), 3);
  EXPECT_EQ(ScoreManager::ShieldVal(), 0);
  EXPECT_EQ(ScoreManager::MagnetVal(), 5);
  EXPECT_EQ(ScoreManager::BoostVal(), 2);
  EXPECT_EQ(ScoreManager::LanID, 2);
  EXPECT_EQ(ScoreManager::CharacterID, 3);
  EXPECT_TRUE(ScoreManager::SFX_OFF);
  EXPECT_FALSE(ScoreManager::MUSIC_OFF);
}

TEST(GameStateStorage, RunEndSavesLanguageSoundAndCoinHashOnly) {
  PreferenceStore store;
  LoadGameState(store);
  // A negative count shows that the sign reaches the hash. The hash is written even though the
  // bank itself is not, as the missing kCoinBank key confirms.
  ScoreManager::SetRemainingCoinCount(-7);
  ScoreManager::LanID = 0;
  ScoreManager::MUSIC_OFF = true;
  SaveAtRunEnd(HashSettings(), store);

  EXPECT_EQ(GetPref(store, prefs::kLanguage), 0);
  EXPECT_EQ(GetPref(store, prefs::kSfxOff), 0);
  EXPECT_EQ(GetPref(store, prefs::kMusicOff), 1);
  EXPECT_EQ(GetPref(store, prefs::kCoinCountHash), "fe8612fe9bbe6abd7ed3b91998a37753");
  EXPECT_FALSE(store.HasKey(prefs::kCoinBank.key));
  EXPECT_FALSE(store.HasKey(prefs::kCharacter.key));
}

TEST(SaveHashes, FreshInstallHashesTheDefaults) {
  // prefix + "0" "1" "1" "1" "1" "0" "0" "0" + suffix
  EXPECT_EQ(SavedValuesHash(HashSettings(), PreferenceStore{}), "18a0716b65ab15d371d36cc3e2c6ec97");
}

TEST(SaveHashes, SavedValuesHashCoversTheStoredValuesInOrder) {
  PreferenceStore store;
  // The four levels differ, so hashing them in another order changes the digest; with the
  // defaults, all 1, a swap would go unseen. Joined as in the test above, the values read
  // "123450327-10".
  SetPref(store, prefs::kCoinBank, 1234);
  SetPref(store, prefs::kMultiplyLevel, 5);
  SetPref(store, prefs::kShieldLevel, 0);
  SetPref(store, prefs::kMagnetLevel, 3);
  SetPref(store, prefs::kBoostLevel, 2);
  SetPref(store, prefs::kDrawPointRevives, 7);
  SetPref(store, prefs::kDataPackRevives, -1);
  SetPref(store, prefs::kScratchCardRevives, 0);
  SetPref(store, prefs::kDiamondBank, 99);  // not covered
  StoreSavedValuesHash(HashSettings(), store);
  EXPECT_EQ(GetPref(store, prefs::kSavedValuesHash), "7897515df1451e5e52cb5690db866958");
}

}  // namespace
}  // namespace brisko
