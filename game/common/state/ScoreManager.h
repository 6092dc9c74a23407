#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/FreshStart.h"
#include "game/common/state/CounterScrambling.h"

namespace brisko {

// The process-wide game state, alive from app start to app end and kept
// across scene loads. Never instantiated.
//
// Fourteen counters are held scrambled, so that a memory editor searching
// for the coin bank does not find it: every setter scrambles, every getter
// unscrambles, and no code reads the raw fields. The plain values are
// public fields.
class ScoreManager {
 public:
  ScoreManager() = delete;

  // --- scrambled counters ---
  // Coins the player owns (the bank).
  static int RemainingCoinCount() noexcept { return UnscrambleCounter(mRemainingCoinCount); }
  static void SetRemainingCoinCount(int value) noexcept { mRemainingCoinCount = ScrambleCounter(value); }
  // Diamonds the player owns, collected in the AR game.
  static int RemainingDiamonds() noexcept { return UnscrambleCounter(mRemainingDiamonds); }
  static void SetRemainingDiamonds(int value) noexcept { mRemainingDiamonds = ScrambleCounter(value); }
  // Coins collected in the current run.
  static int CoinCount() noexcept { return UnscrambleCounter(mCoinCount); }
  static void SetCoinCount(int value) noexcept { mCoinCount = ScrambleCounter(value); }
  // The current run's score, in path points reached.
  static int Distance() noexcept { return UnscrambleCounter(mDistance); }
  static void SetDistance(int value) noexcept { mDistance = ScrambleCounter(value); }
  // Ability levels, 0..5.
  static int MultiplyVal() noexcept { return UnscrambleCounter(mMultiplyVal); }
  static void SetMultiplyVal(int value) noexcept { mMultiplyVal = ScrambleCounter(value); }
  static int ShieldVal() noexcept { return UnscrambleCounter(mShieldVal); }
  static void SetShieldVal(int value) noexcept { mShieldVal = ScrambleCounter(value); }
  static int MagnetVal() noexcept { return UnscrambleCounter(mMagnetVal); }
  static void SetMagnetVal(int value) noexcept { mMagnetVal = ScrambleCounter(value); }
  static int BoostVal() noexcept { return UnscrambleCounter(mBoostVal); }
  static void SetBoostVal(int value) noexcept { mBoostVal = ScrambleCounter(value); }
  // Best scores of the runner and of the AR marker game.
  static int HighScore() noexcept { return UnscrambleCounter(mHighScore); }
  static void SetHighScore(int value) noexcept { mHighScore = ScrambleCounter(value); }
  static int HighScoreAR() noexcept { return UnscrambleCounter(mHighScoreAR); }
  static void SetHighScoreAR(int value) noexcept { mHighScoreAR = ScrambleCounter(value); }
  // Ordinal of the next coin-paid revive of this run (it costs 1000 x this).
  static int CoinReviveCount() noexcept { return UnscrambleCounter(mCoinReviveCount); }
  static void SetCoinReviveCount(int value) noexcept { mCoinReviveCount = ScrambleCounter(value); }
  // Revives left, by how they were paid.
  static int DrawPointReviveCount() noexcept { return UnscrambleCounter(mDrawPointReviveCount); }
  static void SetDrawPointReviveCount(int value) noexcept { mDrawPointReviveCount = ScrambleCounter(value); }
  static int DataPackReviveCount() noexcept { return UnscrambleCounter(mDataPackReviveCount); }
  static void SetDataPackReviveCount(int value) noexcept { mDataPackReviveCount = ScrambleCounter(value); }
  static int ScractchCardReviveCount() noexcept { return UnscrambleCounter(mScractchCardReviveCount); }
  static void SetScractchCardReviveCount(int value) noexcept { mScractchCardReviveCount = ScrambleCounter(value); }

  // --- plain values ---
  // Language of texts and fonts: 0 Sinhala, 1 English, 2 Tamil.
  static inline std::int32_t LanID = 0;
  static inline std::int32_t CharacterID = 0;
  static inline bool SFX_OFF = false;
  static inline bool MUSIC_OFF = false;
  // Whether cash-machine pickups are placed on the track.
  static inline bool IsATM_available = false;
  static inline std::int32_t VexaDrawPoints = 0;
  // The gift just won on a spin wheel, for the screen that shows it.
  static inline std::string TempString;
  static inline std::int32_t TempInt = 0;
  // While either is set the score screen holds back its count-up.
  static inline bool Show_Reward = false;
  static inline bool Show_Wheel_Reward = false;
  // -1 none or already met, 1 run a distance, 3 collect coins.
  static inline std::int32_t DailyChallengeID = 0;
  static inline std::int32_t DailyChallengeAmount = 0;
  static inline std::string DailyChallengeServiceID;
  static inline bool tuteOn = false;
  static inline bool tuteOnAR = false;
  static inline bool isPrepaid = false;
  static inline bool isPostpaid = false;
  static inline bool isReview = false;

  // Every value as the program starts with it.
  static void Reset() {
    LanID = CharacterID = VexaDrawPoints = TempInt = DailyChallengeID = DailyChallengeAmount = 0;
    SFX_OFF = MUSIC_OFF = IsATM_available = Show_Reward = Show_Wheel_Reward = false;
    tuteOn = tuteOnAR = isPrepaid = isPostpaid = isReview = false;
    TempString.clear();
    DailyChallengeServiceID.clear();
    for (std::uint32_t* counter : {&mRemainingCoinCount, &mRemainingDiamonds, &mCoinCount, &mDistance, &mMultiplyVal,
                                   &mShieldVal, &mMagnetVal, &mBoostVal, &mHighScore, &mHighScoreAR, &mCoinReviveCount,
                                   &mDrawPointReviveCount, &mDataPackReviveCount, &mScractchCardReviveCount}) {
      *counter = ScrambleCounter(0);
    }
  }

 private:
  friend struct ScoreManagerRawFields;  // lets a test look at the raw form

  // Constant-initialised: the counters read 0 before any code runs.
  static inline constinit std::uint32_t mRemainingCoinCount = ScrambleCounter(0);
  static inline constinit std::uint32_t mRemainingDiamonds = ScrambleCounter(0);
  static inline constinit std::uint32_t mCoinCount = ScrambleCounter(0);
  static inline constinit std::uint32_t mDistance = ScrambleCounter(0);
  static inline constinit std::uint32_t mMultiplyVal = ScrambleCounter(0);
  static inline constinit std::uint32_t mShieldVal = ScrambleCounter(0);
  static inline constinit std::uint32_t mMagnetVal = ScrambleCounter(0);
  static inline constinit std::uint32_t mBoostVal = ScrambleCounter(0);
  static inline constinit std::uint32_t mHighScore = ScrambleCounter(0);
  static inline constinit std::uint32_t mHighScoreAR = ScrambleCounter(0);
  static inline constinit std::uint32_t mCoinReviveCount = ScrambleCounter(0);
  static inline constinit std::uint32_t mDrawPointReviveCount = ScrambleCounter(0);
  static inline constinit std::uint32_t mDataPackReviveCount = ScrambleCounter(0);
  static inline constinit std::uint32_t mScractchCardReviveCount = ScrambleCounter(0);
};
// Header-only, so registered here: an inline variable is set up once.
[[maybe_unused]] inline const bool kScoreManagerResetForFreshStart = ResetForFreshStart(&ScoreManager::Reset);

}  // namespace brisko
